import QtQuick
import Bexa.Controls

// A wrapped plain-text line of the delivery step.
BexaLabel {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    styleName: "text14HelveticaNormal"
    color: "#000000"
    // The screens that hold these lines are mirrored in right-to-left languages, and a
    // mirrored layout turns a left alignment into a right one by itself.
    horizontalAlignment: Text.AlignLeft
}
