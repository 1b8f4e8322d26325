import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Dashboard

// One line of a saved order: picture and page at the leading edge, then line number, campaign,
// description, customer, quantity with the availability status, the personal-use mark, the
// price pairs and the validation state; edit and remove at the top trailing corner, both
// acting on touch-down. Every part comes from OrderLineRowParts, so a new line replaces all.
// A saved order lays out every line at once: the row keeps to few items and bindings, the
// parts rarely shown are loaded only for the lines that show them. The row paints itself in the
// screen's white: opaque, it hides what lies under it from the software renderer, which then
// tracks a replaced row as one rectangle rather than the union of all its labels and pictures.
Rectangle {
    id: row

    // The line shown (QML items keep "data" for their children).
    property var lineData: null
    // The screen's row settings: {itemTxt, brochureNumText, qtyTxt, pgTxt, brochurePriceTxt,
    // representativePriceTxt, commissionPriceTxt, showBrochurePrice, showRepTotalPrice,
    // showTotalEarning, showPersonalUse, personalUseText, logoVisibility, mustRemovePAIGrey,
    // mustRemovePAIRed, globalGreenText, globalYellowText, globalRedText, globalGreyText,
    // showProductImage, productImageUrl}.
    property var settings: ({})

    // The label styles, shared by the rows of a list; a row without them makes its own.
    property OrderLineLabelStyles labelStyles: null
    readonly property OrderLineLabelStyles styles: labelStyles ? labelStyles : ownStyles
    property OrderLineLabelStyles ownStyles: null
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias parts: parts
    readonly property alias editButton: editButton
    readonly property alias removeButton: removeButton

    Component.onCompleted: {
        if (!row.labelStyles)
            row.ownStyles = ownStylesComponent.createObject(row)
    }

    width: 320 * scaleFactor
    color: "#FFFFFF"
    height: Math.max(texts.y + texts.height, pageLabel.y + pageLabel.height) + 12 * scaleFactor

    Component {
        id: ownStylesComponent
        OrderLineLabelStyles {}
    }

    Image {
        id: picture
        objectName: "productImage"
        // Anchored, not placed, so that a right-to-left screen puts it at the right.
        anchors.left: row.left
        anchors.leftMargin: 8 * row.scaleFactor
        y: 8 * row.scaleFactor
        width: 70 * row.scaleFactor
        height: width
        opacity: parts.enabled ? 1 : 0.5
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: parts.imageSource
    }
    Text {
        id: pageLabel
        objectName: "pageLabel"
        anchors.top: picture.bottom
        anchors.horizontalCenter: picture.horizontalCenter
        textFormat: Text.PlainText
        color: row.styles.smallColor
        font: row.styles.smallFont
        text: parts.pageText
    }

    Column {
        id: texts
        objectName: "texts"
        anchors.left: picture.right
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.right: row.right
        // Clear of the controls at the top trailing corner.
        anchors.rightMargin: (removeButton.visible ? removeButton.width : 0)
                             + (editButton.visible ? editButton.width : 0) + 8 * row.scaleFactor
        y: picture.y
        spacing: 2 * row.scaleFactor
        enabled: parts.enabled
        opacity: enabled ? 1 : 0.5

        Text {
            objectName: "lineText"
            // Set, so that a right-to-left screen aligns every script to the right.
            horizontalAlignment: Text.AlignLeft
            width: texts.width
            textFormat: Text.PlainText
            color: row.styles.bodyBoldColor
            font: row.styles.bodyBoldFont
            text: parts.lineText
        }
        Text {
            objectName: "campaignText"
            horizontalAlignment: Text.AlignLeft
            width: texts.width
            textFormat: Text.PlainText
            color: row.styles.smallColor
            font: row.styles.smallFont
            text: parts.campaignText
        }
        Text {
            objectName: "description"
            horizontalAlignment: Text.AlignLeft
            anchors.left: parent.left
            width: row.width / 2
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: row.styles.bodyColor
            font: row.styles.bodyFont
            text: parts.description
        }
        Text {
            objectName: "customerText"
            horizontalAlignment: Text.AlignLeft
            width: texts.width
            textFormat: Text.PlainText
            color: row.styles.smallColor
            font: row.styles.smallFont
            text: parts.customerText
        }
        // Quantity, then the status picture and text on the same line, placed on the
        // quantity's label itself (no holder item per row).
        Text {
            id: quantityText
            objectName: "quantityText"
            anchors.left: parent.left
            textFormat: Text.PlainText
            color: row.styles.smallColor
            font: row.styles.smallFont
            text: parts.quantityText
            Image {
                id: indicator
                objectName: "indicator"
                anchors.left: parent.right
                anchors.leftMargin: 4 * row.scaleFactor
                visible: parts.indicatorSource != ""
                width: 12 * row.scaleFactor
                height: width
                source: parts.indicatorSource
            }
            Text {
                objectName: "statusText"
                anchors.left: indicator.visible ? indicator.right : parent.right
                anchors.leftMargin: 4 * row.scaleFactor
                textFormat: Text.PlainText
                font: row.styles.smallFont
                color: parts.statusColor
                text: parts.statusText
            }
        }
        Loader {
            objectName: "personalUseHolder"
            active: parts.personalUseShown
            visible: active
            width: texts.width
            sourceComponent: Text {
                objectName: "personalUseLabel"
                horizontalAlignment: Text.AlignLeft
                width: texts.width /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: row.styles.smallColor /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                font: row.styles.smallFont /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                text: parts.personalUseText /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            }
        }
        // The price pairs, one per line: labels at the leading side, amounts at the trailing
        // edge, placed on the labels' text itself.
        Text {
            id: priceLabels
            objectName: "priceLabels"
            horizontalAlignment: Text.AlignLeft
            width: texts.width
            visible: parts.priceLabels !== ""
            textFormat: Text.PlainText
            color: row.styles.smallColor
            font: row.styles.smallFont
            text: parts.priceLabels
            Text {
                objectName: "priceAmounts"
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                color: row.styles.smallBoldColor
                font: row.styles.smallBoldFont
                text: parts.priceAmounts
            }
        }
        Loader {
            objectName: "invalidHolder"
            active: parts.invalidShown
            visible: active
            width: texts.width
            sourceComponent: Row {
                width: texts.width /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                spacing: 4 * row.scaleFactor /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                Image {
                    objectName: "invalidIcon"
                    width: 14 * row.scaleFactor /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    height: width
                    source: row.styles.invalidIcon /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                }
                Text {
                    objectName: "validationText"
                    horizontalAlignment: Text.AlignLeft
                    width: texts.width - 20 * row.scaleFactor /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font: row.styles.smallFont /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    color: "#F30129"
                    text: parts.validationText /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                }
            }
        }
    }

    // Plain pictures with their own tap handlers (no item of their own): both controls act on
    // the press itself.
    Image {
        id: removeButton
        objectName: "removeButton"
        anchors.right: row.right
        anchors.rightMargin: 4 * row.scaleFactor
        visible: parts.removeShown
        width: 40 * row.scaleFactor
        height: width
        fillMode: Image.Pad
        source: removeTouch.pressed ? row.styles.removeDown : row.styles.removeUp
        TapHandler {
            id: removeTouch
            onPressedChanged: if (pressed) ComponentEvents.raise(row, SavedOrderEvents.DELETE_SAVED_ORDER_ITEM, row.lineData)
        }
    }
    Image {
        id: editButton
        objectName: "editButton"
        anchors.right: removeButton.visible ? removeButton.left : row.right
        anchors.rightMargin: removeButton.visible ? 0 : removeButton.anchors.rightMargin
        visible: parts.editShown
        width: removeButton.width
        height: width
        fillMode: Image.Pad
        source: editTouch.pressed ? row.styles.editDown : row.styles.editUp
        TapHandler {
            id: editTouch
            onPressedChanged: if (pressed) ComponentEvents.raise(row, SavedOrderEvents.EDIT_SAVED_ORDER_ITEM, row.lineData)
        }
    }

    // The separator, drawn as the list's line controls draw it: one black pixel along the
    // bottom (a plain rectangle, no painted picture per row).
    Rectangle {
        y: row.height - 1
        width: row.width
        height: 1
        color: "#000000"
    }

    // Declared last, so that QML gives it line and settings before its labels read it.
    OrderLineRowParts {
        id: parts
        line: row.lineData
        settings: row.settings
    }
}
