import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// One line of a customer's pending order: image with its page, line number, campaign,
// description, brochure price with the availability status, quantity and line price, the
// validation message, and the remove control on a line that blocks the acceptance. Laid out
// left to right in every market. A row given no line keeps what it shows.
Item {
    id: row

    // The CustPendingOrderItemVO shown.
    property var itemVO: undefined
    property string itemTxt: ""
    property string campaignTxt: ""
    property string pgTxt: ""
    property string qtyText: ""
    property string outOfStockTxt: ""
    property string availableTxt: ""
    property string restockingSoonTxt: ""
    property string limitedStockTxt: ""
    property bool mustRemovePAIGrey: false
    property bool mustRemovePAIRed: false
    property string alertHeader: ""
    property string alertBody: ""
    property string btnRemoveTxt: ""
    property string btnCancelTxt: ""
    property var rowData: ({})
    property color statusColor: "#666666"
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor
    readonly property bool drawnEnabled: rowData.drawnEnabled !== false

    function refresh() {
        const shown = CustPendingOrderDetailItemRule.rowOf(row.itemVO, {
            "itemTxt": row.itemTxt, "campaignTxt": row.campaignTxt, "pgTxt": row.pgTxt,
            "qtyText": row.qtyText, "outOfStockTxt": row.outOfStockTxt,
            "availableTxt": row.availableTxt, "restockingSoonTxt": row.restockingSoonTxt,
            "limitedStockTxt": row.limitedStockTxt, "mustRemovePAIGrey": row.mustRemovePAIGrey,
            "mustRemovePAIRed": row.mustRemovePAIRed })
        if (shown.lineText === undefined) /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            return
        if (shown.statusColor !== "")
            row.statusColor = shown.statusColor
        row.rowData = shown
    }

    function indicatorStyle(kind) {
        return kind === "" ? "" : "paiIndicator" + kind.charAt(0).toUpperCase() + kind.slice(1)
    }

    onItemVOChanged: refresh()
    onMustRemovePAIGreyChanged: refresh()
    onMustRemovePAIRedChanged: refresh()
    onItemTxtChanged: refresh()
    onCampaignTxtChanged: refresh()
    onPgTxtChanged: refresh()
    onQtyTextChanged: refresh()
    onOutOfStockTxtChanged: refresh()
    onAvailableTxtChanged: refresh()
    onRestockingSoonTxtChanged: refresh()
    onLimitedStockTxtChanged: refresh()
    Component.onCompleted: refresh()

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    width: parent ? parent.width : 0
    height: Math.max(texts.y + texts.height, imageBox.y + imageBox.height + pageLabel.height)
            + (messageRow.visible ? messageRow.height + row.gap / 2 : 0) + row.gap

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        color: row.drawnEnabled ? "#F1F1F1" : "#DDDDDD"
    }

    Item {
        id: imageBox
        objectName: "imageBox"
        x: row.gap
        y: row.gap
        width: 60 * row.scaleFactor
        height: 60 * row.scaleFactor

        Image {
            objectName: "productImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            asynchronous: true
            source: row.rowData.imageSource || ""
            visible: source.toString() !== "" /* qmllint disable type */ // a url reaches JS as an object with toString(); Qt 6.4 looks it up as a property of QUrl
        }

        MouseArea {
            objectName: "imageArea"
            anchors.fill: parent
            onClicked: CustPendingOrderDetailItemRule.openLargeImage(row, row.itemVO)
        }
    }

    BexaLabel {
        id: pageLabel
        objectName: "pageLabel"
        anchors.top: imageBox.bottom
        anchors.horizontalCenter: imageBox.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        styleName: "text12HelveticaNormal"
        text: row.rowData.pageText || ""
        visible: text.length > 0
    }

    Column {
        id: texts
        anchors.left: imageBox.right
        anchors.leftMargin: row.gap
        anchors.right: parent.right
        anchors.rightMargin: row.gap
        y: row.gap
        spacing: 3 * row.scaleFactor

        BexaLabel {
            objectName: "lineLabel"
            width: parent.width - removeBox.width
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            text: row.rowData.lineText || ""
        }
        BexaLabel {
            objectName: "campaignLabel"
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.rowData.campaignText || ""
        }
        BexaLabel {
            objectName: "descriptionLabel"
            width: row.width / 2
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: row.rowData.description || ""
        }
        Row {
            spacing: row.gap / 2
            BexaLabel {
                objectName: "brochurePriceLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                text: row.rowData.brochurePrice || ""
                visible: text.length > 0
            }
            GraphicBitmapImage {
                objectName: "availabilityIndicator"
                anchors.verticalCenter: parent.verticalCenter
                width: 10 * row.scaleFactor
                height: 10 * row.scaleFactor
                style: row.indicatorStyle(row.rowData.indicator || "")
                visible: (row.rowData.indicator || "") !== ""
            }
            BexaLabel {
                objectName: "statusLabel"
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                color: row.statusColor
                text: row.rowData.statusText || ""
                visible: text.length > 0
            }
        }
        Item {
            width: parent.width
            height: quantityLabel.height
            BexaLabel {
                id: quantityLabel
                objectName: "quantityLabel"
                anchors.left: parent.left
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                text: row.rowData.quantityText || ""
            }
            BexaLabel {
                objectName: "linePriceLabel"
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                text: row.rowData.priceText || ""
            }
        }
    }

    Row {
        id: messageRow
        objectName: "messageRow"
        x: row.gap
        y: Math.max(texts.y + texts.height, imageBox.y + imageBox.height + pageLabel.height)
           + row.gap / 2
        width: row.width - 2 * row.gap
        spacing: row.gap / 2
        visible: row.rowData.invalidShown === true

        GraphicBitmapImage {
            objectName: "invalidIcon"
            style: "invalidIcon"
            width: 14 * row.scaleFactor
            height: 14 * row.scaleFactor
        }
        BexaLabel {
            objectName: "messageLabel"
            width: messageRow.width - 20 * row.scaleFactor
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            color: "#F30129"
            text: row.rowData.message || ""
        }
    }

    Item {
        id: removeBox
        objectName: "removeControl"
        anchors.right: parent.right
        anchors.top: parent.top
        width: 40 * row.scaleFactor
        height: 40 * row.scaleFactor
        visible: row.rowData.removeShown === true

        Image {
            anchors.centerIn: parent
            source: {
                void StyleSheet.revision
                return StyleSheet.image("iconWishlistRemoveButton",
                                        removeArea.pressed ? "iconDown" : "iconUp")
            }
        }
        // The confirmation opens on the press, not on the release.
        MouseArea {
            id: removeArea
            objectName: "removeArea"
            anchors.fill: parent
            onPressed: CustPendingOrderDetailItemRule.confirmRemoval(row, row.itemVO, {
                "alertHeader": row.alertHeader, "alertBody": row.alertBody,
                "btnRemoveTxt": row.btnRemoveTxt, "btnCancelTxt": row.btnCancelTxt })
        }
    }

    Rectangle {
        objectName: "bottomRule"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }
}
