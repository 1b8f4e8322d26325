import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// One order a customer sent: name with the new-customer mark, date and campaign, channel,
// price with the invalid mark, and the forward arrow. Laid out left to right in every market.
// A row given no order keeps what it shows.
Item {
    id: row

    // The CustPendingOrderVO shown.
    property var order: undefined
    property string newTxt: ""
    property string campaignText: ""
    property string channelText: ""
    property string invalidText: ""
    property string dateformat: "MM/DD/YY"
    property var rowData: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor

    signal itemClicked()

    function refresh() {
        const shown = CustPendingOrderRowRule.rowOf(row.order, {
            "newTxt": row.newTxt, "campaignText": row.campaignText,
            "channelText": row.channelText, "dateformat": row.dateformat })
        if (shown.title !== undefined) /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            row.rowData = shown
    }

    onOrderChanged: refresh()
    onNewTxtChanged: refresh()
    onCampaignTextChanged: refresh()
    onChannelTextChanged: refresh()
    onDateformatChanged: refresh()
    // The forward arrow points right in every market, as the row reads left to right.
    Component.onCompleted: {
        refresh()
        arrow.isRTL(false)
    }

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    width: ListView.view ? ListView.view.width : 0
    height: texts.height + 2 * gap

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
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
            spacing: row.gap / 2
            BexaLabel {
                objectName: "titleLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text16HelveticaNormal"
                text: row.rowData.title || ""
            }
            BexaLabel {
                objectName: "newLabel"
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text10HelveticaBold"
                color: "#ED008C"
                text: row.rowData.newText || ""
                visible: text.length > 0
            }
        }
        Row {
            spacing: row.gap
            BexaLabel {
                objectName: "dateLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: row.rowData.dateText || ""
            }
            BexaLabel {
                objectName: "campaignLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: row.rowData.campaignText || ""
            }
        }
        BexaLabel {
            objectName: "channelLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: row.rowData.channelText || ""
        }
        Row {
            spacing: row.gap / 2
            BexaLabel {
                objectName: "priceLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                text: row.rowData.priceText || ""
            }
            GraphicBitmapImage {
                objectName: "invalidIcon"
                anchors.verticalCenter: parent.verticalCenter
                style: "invalidIcon"
                width: 14 * row.scaleFactor
                height: 14 * row.scaleFactor
                visible: row.rowData.invalid === true
            }
            BexaLabel {
                objectName: "invalidLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                color: "#F30129"
                text: row.invalidText
                visible: row.rowData.invalid === true
            }
        }
    }

    GraphicBitmapImage {
        id: arrow
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: row.gap
        anchors.verticalCenter: parent.verticalCenter
        style: "blackListDecorator"
        width: 13 * row.scaleFactor
        height: 16 * row.scaleFactor
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, row.scaleFactor)
        color: "#D5D5D5"
    }
}
