import QtQuick
import Bexa.Core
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

    // Room for the caret on the trailing side; margins and texts follow the layout direction.
    Column {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10 * tile.scaleFactor
        anchors.rightMargin: 30 * tile.scaleFactor
        y: 10 * tile.scaleFactor
        spacing: 6 * tile.scaleFactor
        Text {
            objectName: "tileHeader"
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            font.bold: true
            text: tile.pcoTxt
        }
        DashboardFigureRow {
            id: figures
            width: parent.width
            DashboardFigure {
                objectName: "customerOrders"
                width: figures.cellWidth
                value: MarketDigits.count(tile.totalOrders)
                caption: tile.ordersTxt
            }
            DashboardFigure {
                objectName: "newCustomers"
                width: figures.cellWidth
                value: MarketDigits.count(tile.newCustomers)
                caption: tile.newCustTxt
            }
            DashboardFigure {
                objectName: "mostRecent"
                width: figures.cellWidth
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
        objectName: "caret"
        text: AppConstants.isRtl ? "\u2039" : "\u203A"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
