import QtQuick
import Bexa.Shell

// The customers' pending orders tile: count, new customers and the latest order's date.
Rectangle {
    id: tile
    objectName: "customerPendingOrdersInfo"

    property string pcoTxt: ""
    property string ordersTxt: ""
    property string newCustTxt: ""
    property string recentTxt: ""
    property int totalOrders: 0
    property int newCustomers: 0
    property string mostRecent: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal clicked()

    height: content.height + 20 * scaleFactor
    color: "#FFFFFF"
    border.color: "#DDDDDD"

    Column {
        id: content
        x: 10 * tile.scaleFactor
        y: 10 * tile.scaleFactor
        spacing: 6 * tile.scaleFactor
        Text {
            textFormat: Text.PlainText
            font.bold: true
            text: tile.pcoTxt
        }
        Row {
            spacing: 30 * tile.scaleFactor
            DashboardFigure {
                objectName: "customerOrders"
                value: String(tile.totalOrders)
                caption: tile.ordersTxt
            }
            DashboardFigure {
                objectName: "newCustomers"
                value: String(tile.newCustomers)
                caption: tile.newCustTxt
            }
            DashboardFigure {
                objectName: "mostRecent"
                visible: tile.totalOrders > 0
                value: tile.mostRecent
                caption: tile.recentTxt
            }
        }
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 10 * tile.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: LayoutMirroring.enabled ? "\u2039" : "\u203A"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
