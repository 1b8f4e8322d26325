import QtQuick
import Bexa.Core
import Bexa.Controls

// A wrapped plain-text line of the delivery step.
BexaLabel {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    styleName: "text14HelveticaNormal"
    color: "#000000"
    horizontalAlignment: AppConstants.isRtl ? Text.AlignRight : Text.AlignLeft
}
