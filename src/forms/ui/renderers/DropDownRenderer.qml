import QtQuick
import Bexa.Shell
import Bexa.Controls

// One row of the pick list: the row's label, cut to the row's width, white on the brand pink
// while pressed, black on white otherwise, over a thin line. A tap chooses the row.
Item {
    id: row

    required property int index
    required property var modelData
    property string lblField: ""
    property string classReferenceId: ""
    property string label: ""
    readonly property int itemIndex: index
    readonly property bool highlighted: touch.pressed
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal chosen(int itemIndex)

    width: ListView.view ? ListView.view.width : 0
    height: 50 * scaleFactor

    Rectangle {
        anchors.fill: parent
        color: row.highlighted ? "#ED008C" : "#FFFFFF"
    }

    BexaLabel {
        objectName: "rowLabel"
        anchors.left: parent.left
        anchors.leftMargin: 14 * row.scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 40 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text16HelveticaNormal"
        color: row.highlighted ? "#FFFFFF" : "#000000"
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        text: row.label
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#CCCCCC"
    }

    MouseArea {
        id: touch
        objectName: "rowTouch"
        anchors.fill: parent
        onClicked: row.chosen(row.itemIndex)
    }
}
