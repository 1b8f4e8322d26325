import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A caption at the start of the row and its value at the end, 30 units high; right to left
// the caption stands right and the value left.
Item {
    id: lineItem

    property string label: ""
    property string text: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: AppConstants.appWidth
    height: 30 * scaleFactor

    BexaLabel {
        objectName: "caption"
        anchors.left: parent.left
        anchors.leftMargin: 10 * lineItem.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: lineItem.label
    }

    BexaLabel {
        objectName: "value"
        anchors.right: parent.right
        anchors.rightMargin: 10 * lineItem.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        styleName: "text14HelveticaBold"
        text: lineItem.text
    }
}
