import QtQuick
import Bexa.Controls

// The full brochure's download size written on a mini panel's download icon.
BexaLabel {
    objectName: "miniSize"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    styleName: "text11HelveticaNormal"
    color: "#FFFFFF"
    // A size wider than its icon (a unit the market writes out in full) takes a second line, and
    // is drawn smaller only when that is not enough, rather than cut.
    wrapMode: Text.WordWrap
    maximumLineCount: 2
    fontSizeMode: Text.Fit
    minimumPixelSize: 6
}
