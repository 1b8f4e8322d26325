import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Order.Dashboard

// The edit of one saved order line: quantity, customer and personal use. The opening screen
// gives the rule (the line, the market's switches and the texts) before opening; the content
// is built once the opening slide has ended. Save and cancel sit in the header and the footer.
PopOverView {
    id: popOver
    objectName: "orderItemEditPopOverView"
    screenName: "order_item_edit"
    viewPageName: "OrderDetail:OrderDetailItemEditPopup"
    viewSection: "OrderDetail"

    property OrderItemEditRule rule: null
    readonly property bool built: rule !== null && rule.built
    readonly property var texts: rule ? rule.texts : ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor

    // The field sets its own text once more after the pad has closed; the fallback outlasts it.
    function keepOpeningQuantity() {
        if (popOver.built)
            popOver.rule.showOpeningQuantity()
    }

    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated" && popOver.rule)
            popOver.rule.build()
    }

    Connections {
        target: popOver.rule
        function onChanged() {
            if (qtyBox.displayText !== popOver.rule.quantityText)
                qtyBox.displayText = popOver.rule.quantityText
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: popOver.texts.title || ""
        saveButton.enabled: popOver.built && popOver.rule.saveEnabled
        onCancelButtonHandler: if (popOver.rule) popOver.rule.cancel()
        onSaveButtonHandler: if (popOver.rule) popOver.rule.save()
    }

    BexaFlickable {
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: content.height + 20 * popOver.scaleFactor
        clip: true
        visible: popOver.built

        Column {
            id: content
            objectName: "content"
            x: 12 * popOver.scaleFactor
            y: 10 * popOver.scaleFactor
            width: parent.width - 24 * popOver.scaleFactor
            spacing: 6 * popOver.scaleFactor

            Row {
                spacing: 10 * popOver.scaleFactor
                Column {
                    Image {
                        objectName: "productImage"
                        width: 80 * popOver.scaleFactor
                        height: width
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        source: popOver.texts.imageSource || ""
                    }
                    BexaLabel {
                        objectName: "pageLabel"
                        textFormat: Text.PlainText
                        styleName: "text12HelveticaNormal"
                        text: popOver.texts.pageText || ""
                    }
                }
                Column {
                    width: content.width - 90 * popOver.scaleFactor
                    spacing: 2 * popOver.scaleFactor
                    BexaLabel {
                        objectName: "itemNumber"
                        // Full width with a set alignment: right to left, the texts line up at the right.
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaBold"
                        text: popOver.texts.itemText || ""
                    }
                    BexaLabel {
                        objectName: "productName"
                        horizontalAlignment: Text.AlignLeft
                        width: parent.width
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaNormal"
                        text: popOver.texts.name || ""
                    }
                    BexaLabel {
                        objectName: "secondName"
                        horizontalAlignment: Text.AlignLeft
                        width: parent.width
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        styleName: "text12HelveticaNormal"
                        text: popOver.texts.secondName || ""
                    }
                    BexaLabel {
                        objectName: "orderTypeLabel"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        styleName: "text12HelveticaNormal"
                        text: popOver.texts.orderTypeText || ""
                    }
                    BexaLabel {
                        objectName: "priceLabel"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaBold"
                        text: popOver.texts.priceText || ""
                    }
                }
            }
            LabelledTextInput {
                id: qtyBox
                objectName: "qtyBox"
                width: parent.width
                height: 34 * popOver.scaleFactor
                labelPlacement: "left"
                displayLabel: popOver.texts.qtyLabel || ""
                maxInputChar: 3
                onTextChange: if (popOver.built) popOver.rule.setQuantityText(displayText)
                // The pad's close is told to the field itself, not to the pop-over; a tap blanked
                // the entry without a text change, so the rule takes the entry as it closes.
                onKeyboardDeactivate: {
                    if (!popOver.built)
                        return
                    popOver.rule.setQuantityText(qtyBox.numberField.displayText)
                    if (popOver.rule.keypadClosed())
                        Qt.callLater(popOver.keepOpeningQuantity) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                }
            }
            MobileFormCheckItem {
                id: personalUse
                objectName: "personalUse"
                width: parent.width
                visible: popOver.built && popOver.rule.personalUseShown
                enabled: popOver.built && popOver.rule.personalUseEnabled
                rule.prompt: popOver.texts.personalUseLabel || ""
                Component.onCompleted: rule.text = popOver.rule && popOver.rule.personalUseValue === "Y" ? "1" : "0"
                Connections {
                    target: personalUse.rule
                    function onDisplayChanged() {
                        if (popOver.built)
                            popOver.rule.setPersonalUse(personalUse.rule.boxTicked ? "Y" : "N")
                    }
                }
            }
            LabelIcon {
                objectName: "customerField"
                width: parent.width
                height: 30 * popOver.scaleFactor
                iconPlacement: "right"
                styleName: "quickAddCustomer"
                enabled: popOver.built && popOver.rule.customerEnabled
                displayText: popOver.built ? popOver.rule.customerText : ""
                onClicked: if (popOver.built) popOver.rule.tapCustomer()
            }
        }
    }

    Row {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 50 * popOver.scaleFactor
        visible: popOver.built
        FooterButton {
            objectName: "footerCancel"
            width: parent.width / 2
            height: parent.height
            label: popOver.texts.cancelText || ""
            onClicked: popOver.rule.cancel()
        }
        FooterButton {
            objectName: "footerSave"
            width: parent.width / 2
            height: parent.height
            label: popOver.texts.saveText || ""
            enabled: popOver.built && popOver.rule.saveEnabled
            opacity: enabled ? 1 : 0.5
            onClicked: popOver.rule.save()
        }
    }
}
