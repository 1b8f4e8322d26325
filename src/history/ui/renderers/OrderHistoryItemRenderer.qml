import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One order of the history list: date and status, order number, campaign and order type, the
// amount with the payment link, and an arrow. A tap on the payment link raises paymentClicked
// only; a tap anywhere else on the row raises itemClicked. Service texts are plain text.
Item {
    id: row

    // What the row shows (OrderHistoryRowRule::rowOf).
    property var rowData: ({})
    property bool selected: false
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor

    signal itemClicked()
    signal paymentClicked()

    width: ListView.view ? ListView.view.width : 0
    height: texts.height + 2 * gap

    Rectangle {
        anchors.fill: parent
        color: row.selected ? "#E6E6E6" : "#FFFFFF"
    }

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: row.itemClicked()
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        y: row.gap
        width: row.width - 3 * row.gap - arrow.width
        spacing: 4 * row.scaleFactor

        Row {
            anchors.left: parent.left
            spacing: row.rowData.dateText ? row.gap : 0
            BexaLabel {
                objectName: "dateLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                text: row.rowData.dateText || ""
                visible: text.length > 0
            }
            BexaLabel {
                objectName: "statusLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: row.rowData.statusText || ""
            }
        }
        BexaLabel {
            objectName: "orderLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: row.rowData.orderLine || ""
            visible: text.length > 0
        }
        BexaLabel {
            objectName: "campaignLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: row.rowData.campaignLine || ""
        }
        Row {
            anchors.left: parent.left
            spacing: row.gap
            visible: amount.visible || payment.visible
            BexaLabel {
                id: amount
                objectName: "amountLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                text: row.rowData.amountText || ""
                visible: text.length > 0
            }
            BexaLabel {
                id: payment
                objectName: "paymentLink"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                color: "#0066CC"
                text: row.rowData.paymentText || ""
                visible: row.rowData.showPayment === true

                MouseArea {
                    objectName: "paymentArea"
                    anchors.fill: parent
                    onClicked: row.paymentClicked()
                }
            }
        }
    }

    BexaLabel {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: row.gap
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text18HelveticaBold"
        text: LayoutMirroring.enabled ? "\u2039" : "\u203A"
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, row.scaleFactor)
        color: "#D5D5D5"
    }
}
