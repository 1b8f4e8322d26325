import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Dashboard

// One line of a saved order: picture and page at the leading edge, then line number, campaign,
// description, customer, quantity with the availability status, the personal-use mark, the
// price pairs and the validation state; edit and remove at the top trailing corner, both
// acting on touch-down. Every part comes from OrderLineRowRule, so a new line replaces all.
Item {
    id: row

    property var data: null
    property string itemTxt: ""
    property string brochureNumText: ""
    property string qtyTxt: ""
    property string pgTxt: ""
    property string brochurePriceTxt: ""
    property string representativePriceTxt: ""
    property string commissionPriceTxt: ""
    property bool showBrochurePrice: true
    property bool showRepTotalPrice: true
    property bool showTotalEarning: true
    property bool showPersonalUse: false
    property string personalUseText: ""
    property bool logoVisibility: false
    property bool mustRemovePAIGrey: false
    property bool mustRemovePAIRed: false
    property string globalGreenText: ""
    property string globalYellowText: ""
    property string globalRedText: ""
    property string globalGreyText: ""
    property int showProductImage: 0
    property string productImageUrl: ""

    // The row's parts for the line last set; a null line keeps the previous ones.
    property var shown: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias editButton: editButton
    readonly property alias removeButton: removeButton

    function refill() {
        if (row.data === null || row.data === undefined)
            return
        row.shown = OrderLineRowRule.rowOf(row.data, {
            itemTxt: row.itemTxt, brochureNumText: row.brochureNumText, qtyTxt: row.qtyTxt,
            pgTxt: row.pgTxt, brochurePriceTxt: row.brochurePriceTxt,
            representativePriceTxt: row.representativePriceTxt,
            commissionPriceTxt: row.commissionPriceTxt, showBrochurePrice: row.showBrochurePrice,
            showRepTotalPrice: row.showRepTotalPrice, showTotalEarning: row.showTotalEarning,
            showPersonalUse: row.showPersonalUse, logoVisibility: row.logoVisibility,
            mustRemovePAIGrey: row.mustRemovePAIGrey, mustRemovePAIRed: row.mustRemovePAIRed,
            globalGreenText: row.globalGreenText, globalYellowText: row.globalYellowText,
            globalRedText: row.globalRedText, globalGreyText: row.globalGreyText,
            showProductImage: row.showProductImage, productImageUrl: row.productImageUrl
        })
    }

    onDataChanged: refill()
    Component.onCompleted: refill()

    width: parent ? parent.width : 320 * scaleFactor
    height: Math.max(texts.y + texts.height, picture.y + picture.height + pageLabel.height)
            + 12 * scaleFactor

    Item {
        id: picture
        objectName: "pictureBox"
        x: 8 * row.scaleFactor
        y: 8 * row.scaleFactor
        width: 70 * row.scaleFactor
        height: 70 * row.scaleFactor
        opacity: row.shown.enabled === false ? 0.5 : 1

        Image {
            objectName: "productImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            source: row.shown.imageSource || ""
        }
    }
    BexaLabel {
        id: pageLabel
        objectName: "pageLabel"
        anchors.top: picture.bottom
        anchors.horizontalCenter: picture.horizontalCenter
        textFormat: Text.PlainText
        styleName: "text12HelveticaNormal"
        text: row.shown.pageText || ""
    }

    Column {
        id: texts
        objectName: "texts"
        anchors.left: picture.right
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * row.scaleFactor
        y: 8 * row.scaleFactor
        spacing: 2 * row.scaleFactor
        enabled: row.shown.enabled !== false
        opacity: enabled ? 1 : 0.5

        BexaLabel {
            objectName: "lineText"
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            text: row.shown.lineText || ""
        }
        BexaLabel {
            objectName: "campaignText"
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.shown.campaignText || ""
        }
        BexaLabel {
            objectName: "description"
            width: row.width / 2
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: row.shown.description || ""
        }
        BexaLabel {
            objectName: "customerText"
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.shown.customerText || ""
        }
        Row {
            spacing: 4 * row.scaleFactor
            BexaLabel {
                objectName: "quantityText"
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                text: (row.shown.quantityLabel || "") + " " + (row.shown.quantityText || "")
            }
            GraphicBitmapImage {
                objectName: "indicator"
                visible: (row.shown.indicator || "") !== ""
                width: 12 * row.scaleFactor
                height: width
                style: row.shown.indicator || ""
            }
            BexaLabel {
                objectName: "statusText"
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                color: row.shown.statusColor || "#000000"
                text: row.shown.statusText || ""
            }
        }
        BexaLabel {
            objectName: "personalUseLabel"
            visible: row.shown.personalUseShown === true
            height: visible ? implicitHeight : 0
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.personalUseText
        }
        Repeater {
            model: row.shown.prices || []
            delegate: Item {
                required property var modelData
                width: texts.width
                height: priceLabel.implicitHeight
                BexaLabel {
                    id: priceLabel
                    objectName: "priceLabel"
                    anchors.left: parent.left
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaNormal"
                    text: modelData.label
                }
                BexaLabel {
                    objectName: "priceAmount"
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaBold"
                    text: modelData.amount
                }
            }
        }
        Row {
            visible: row.shown.invalidShown === true
            height: visible ? implicitHeight : 0
            spacing: 4 * row.scaleFactor
            GraphicBitmapImage {
                objectName: "invalidIcon"
                width: 14 * row.scaleFactor
                height: width
                style: "invalidIcon"
            }
            BexaLabel {
                objectName: "validationText"
                width: texts.width - 20 * row.scaleFactor
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                color: "#F30129"
                text: row.shown.validationText || ""
            }
        }
    }

    Row {
        objectName: "controls"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: 4 * row.scaleFactor
        IconButton {
            id: editButton
            objectName: "editButton"
            visible: row.shown.editShown === true
            styleName: "iconWishlistEditButton"
            onDownChanged: if (down) ComponentEvents.raise(row, SavedOrderEvents.EDIT_SAVED_ORDER_ITEM, row.data)
        }
        IconButton {
            id: removeButton
            objectName: "removeButton"
            visible: row.shown.removeShown === true
            styleName: "iconWishlistRemoveButton"
            onDownChanged: if (down) ComponentEvents.raise(row, SavedOrderEvents.DELETE_SAVED_ORDER_ITEM, row.data)
        }
    }

    LineComp {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
    }
}
