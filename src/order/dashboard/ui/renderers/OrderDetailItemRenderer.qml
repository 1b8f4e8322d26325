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

    // The line shown (QML items keep "data" for their children).
    property var lineData: null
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

    // The label styles, shared by the rows of a list; a row without them makes its own.
    property Item labelStyles: null
    readonly property Item styles: labelStyles ? labelStyles : ownStyles.item
    // The row's parts for the line last set; a null line keeps the previous ones.
    property var shown: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias editButton: editButton
    readonly property alias removeButton: removeButton

    function refill() {
        if (row.lineData === null || row.lineData === undefined)
            return
        row.shown = OrderLineRowRule.rowOf(row.lineData, {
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

    function styleImage(name) {
        void StyleSheet.revision
        return name !== "" && StyleSheet.hasClass(name) ? StyleSheet.image(name) : ""
    }

    function controlImage(name, down) {
        void StyleSheet.revision
        return StyleSheet.image(name, down ? "iconDown" : "iconUp")
    }

    onLineDataChanged: refill()
    Component.onCompleted: refill()

    width: 320 * scaleFactor
    height: Math.max(texts.y + texts.height, picture.y + picture.height + pageLabel.height)
            + 12 * scaleFactor

    Loader {
        id: ownStyles
        active: row.labelStyles === null
        sourceComponent: OrderLineLabelStyles {}
    }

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
    Text {
        id: pageLabel
        objectName: "pageLabel"
        anchors.top: picture.bottom
        anchors.horizontalCenter: picture.horizontalCenter
        textFormat: Text.PlainText
        color: row.styles.smallColor
        font: row.styles.smallFont
        text: row.shown.pageText || ""
    }

    Column {
        id: texts
        objectName: "texts"
        anchors.left: picture.right
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.right: row.right
        // Clear of the controls at the top trailing corner.
        anchors.rightMargin: controls.width + 8 * row.scaleFactor
        y: 8 * row.scaleFactor
        spacing: 2 * row.scaleFactor
        enabled: row.shown.enabled !== false
        opacity: enabled ? 1 : 0.5

        Text {
            objectName: "lineText"
            textFormat: Text.PlainText
            color: row.styles.bodyBoldColor
            font: row.styles.bodyBoldFont
            text: row.shown.lineText || ""
        }
        Text {
            objectName: "campaignText"
            textFormat: Text.PlainText
            color: row.styles.smallColor
            font: row.styles.smallFont
            text: row.shown.campaignText || ""
        }
        Text {
            objectName: "description"
            width: row.width / 2
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: row.styles.bodyColor
            font: row.styles.bodyFont
            text: row.shown.description || ""
        }
        Text {
            objectName: "customerText"
            textFormat: Text.PlainText
            color: row.styles.smallColor
            font: row.styles.smallFont
            text: row.shown.customerText || ""
        }
        Row {
            spacing: 4 * row.scaleFactor
            Text {
                objectName: "quantityText"
                textFormat: Text.PlainText
                color: row.styles.smallColor
                font: row.styles.smallFont
                text: (row.shown.quantityLabel || "") + " " + (row.shown.quantityText || "")
            }
            Image {
                objectName: "indicator"
                visible: (row.shown.indicator || "") !== ""
                width: 12 * row.scaleFactor
                height: width
                source: row.styleImage(row.shown.indicator || "")
            }
            Text {
                objectName: "statusText"
                textFormat: Text.PlainText
                font: row.styles.smallFont
                color: row.shown.statusColor || "#000000"
                text: row.shown.statusText || ""
            }
        }
        Text {
            objectName: "personalUseLabel"
            visible: row.shown.personalUseShown === true
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: row.styles.smallColor
            font: row.styles.smallFont
            text: row.personalUseText
        }
        // The price pairs, one per line: labels at the leading side, amounts at the trailing edge.
        Item {
            objectName: "prices"
            width: texts.width
            height: priceLabels.implicitHeight
            visible: (row.shown.priceLabels || "") !== ""
            Text {
                id: priceLabels
                objectName: "priceLabels"
                anchors.left: parent.left
                textFormat: Text.PlainText
                color: row.styles.smallColor
                font: row.styles.smallFont
                text: row.shown.priceLabels || ""
            }
            Text {
                objectName: "priceAmounts"
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                color: row.styles.smallBoldColor
                font: row.styles.smallBoldFont
                text: row.shown.priceAmounts || ""
            }
        }
        Row {
            visible: row.shown.invalidShown === true
            spacing: 4 * row.scaleFactor
            Image {
                objectName: "invalidIcon"
                width: 14 * row.scaleFactor
                height: width
                source: row.styleImage("invalidIcon")
            }
            Text {
                objectName: "validationText"
                width: texts.width - 20 * row.scaleFactor
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font: row.styles.smallFont
                color: "#F30129"
                text: row.shown.validationText || ""
            }
        }
    }

    // Plain pictures with their own touch areas: both controls act on the press itself.
    Row {
        id: controls
        objectName: "controls"
        anchors.top: row.top
        anchors.right: row.right
        anchors.rightMargin: 4 * row.scaleFactor
        Image {
            id: editButton
            objectName: "editButton"
            visible: row.shown.editShown === true
            width: 40 * row.scaleFactor
            height: width
            fillMode: Image.Pad
            source: row.controlImage("iconWishlistEditButton", editTouch.pressed)
            MouseArea {
                id: editTouch
                anchors.fill: parent
                onPressed: ComponentEvents.raise(row, SavedOrderEvents.EDIT_SAVED_ORDER_ITEM, row.lineData)
            }
        }
        Image {
            id: removeButton
            objectName: "removeButton"
            visible: row.shown.removeShown === true
            width: 40 * row.scaleFactor
            height: width
            fillMode: Image.Pad
            source: row.controlImage("iconWishlistRemoveButton", removeTouch.pressed)
            MouseArea {
                id: removeTouch
                anchors.fill: parent
                onPressed: ComponentEvents.raise(row, SavedOrderEvents.DELETE_SAVED_ORDER_ITEM, row.lineData)
            }
        }
    }

    LineComp {
        y: row.height - 1
        width: row.width
        height: 1
    }
}
