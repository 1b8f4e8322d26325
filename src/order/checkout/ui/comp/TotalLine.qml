import QtQuick
import Bexa.Controls

// One head and value line of the order summary's totals: the head at the start, the value at
// the end of the line; hidden with both when its setting hides it.
Item {
    id: line

    required property var modelData

    objectName: modelData.name + "Line"
    visible: modelData.shown
    width: parent ? parent.width : 0
    height: visible ? Math.max(head.implicitHeight, value.implicitHeight) : 0

    BexaLabel {
        id: head
        objectName: "head"
        anchors.left: parent.left
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: line.modelData.label || ""
    }
    BexaLabel {
        id: value
        objectName: "value"
        anchors.right: parent.right
        textFormat: Text.PlainText
        styleName: "text14HelveticaBold"
        text: line.modelData.value || ""
    }
}
