import QtQuick
import Bexa.Controls

// The full brochure's download size written on a mini panel's download icon.
BexaLabel {
    objectName: "miniSize"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    styleName: "text11HelveticaNormal"
    color: "#FFFFFF"
}
