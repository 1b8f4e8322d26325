import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Order.Dashboard

// A saved order in the single selection layout: order type, campaign end, deadline and price;
// a tap opens the order. A row given no record keeps what it shows.
Item {
    id: row
    objectName: "myOrdersItemRenderer"

    property var order: undefined
    property var config: ({})
    // The row's place in the list, as its delegate hands it.
    property int rowIndex: -1
    property var shown: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor

    function refresh() {
        if (order === undefined || order === null)
            return
        shown = SavedOrderRowText.rowOf(order, config, false)
    }

    onOrderChanged: refresh()
    onConfigChanged: refresh()
    Component.onCompleted: refresh()

    width: ListView.view ? ListView.view.width : 0
    height: lines.height + 20 * scaleFactor

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }
    Column {
        id: lines
        x: 10 * row.scaleFactor
        y: 10 * row.scaleFactor
        width: row.width - 50 * row.scaleFactor
        Text {
            objectName: "orderType"
            width: parent.width
            textFormat: Text.PlainText
            text: row.shown.orderType || ""
        }
        Text {
            objectName: "title"
            width: parent.width
            textFormat: Text.PlainText
            color: row.shown.red ? "#F30129" : "#000000"
            text: row.shown.plainTitle || ""
        }
        Text {
            objectName: "deadline"
            width: parent.width
            textFormat: Text.PlainText
            color: row.shown.red ? "#F30129" : "#000000"
            text: row.shown.deadline || ""
        }
        Text {
            objectName: "price"
            width: parent.width
            textFormat: Text.PlainText
            text: row.shown.price || ""
        }
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: LayoutMirroring.enabled ? "\u2039" : "\u203A"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#DDDDDD"
    }
    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: ComponentEvents.raise(row, MyOrdersEvents.ITEM_CLICK, row.rowIndex)
    }
}
