import QtQuick
import Bexa.Core
import Bexa.Shell

// The representative's own pending orders tile: count, total, and the earliest deadline with
// its campaign, in the warning colour once it is near.
Rectangle {
    id: tile
    objectName: "repPendingOrdersInfo"

    property string myOrderTxt: ""
    property string orderTxt: ""
    property string totalTxt: ""
    property int totalOrders: 0
    property string totalAmount: ""
    property bool campaignEndShown: false
    property string campaignEndDate: ""
    property string campaignEndTime: ""
    property string caption: ""
    property bool warning: false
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
            text: tile.myOrderTxt
        }
        DashboardFigureRow {
            id: figures
            width: parent.width
            DashboardFigure {
                objectName: "repOrders"
                width: figures.cellWidth
                value: MarketDigits.count(tile.totalOrders)
                caption: tile.orderTxt
            }
            DashboardFigure {
                objectName: "totalAmount"
                width: figures.cellWidth
                value: tile.totalAmount
                caption: tile.totalTxt
            }
            DashboardFigure {
                objectName: "campaignEnd"
                width: figures.cellWidth
                visible: tile.campaignEndShown
                value: tile.campaignEndDate
                detail: tile.campaignEndTime
                caption: tile.caption
                textColor: tile.warning ? "#F30129" : "#000000"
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
