import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Wishlist

// The pop-over in which one bag line is edited, in the customer's layout (quantity only) or the
// representative's (order type, quantity within the product-type limit, personal use and the
// customer). The opener sets the line and the texts, calls open() and listens to
// WishlistEvent.UPDATE_WISHLIST_ITEM on the pop-over; the rules are the presentation model's.
PopOverView {
    id: popup
    objectName: "wishlistItemEditPopup"
    viewPageName: "Orders:EditItem"
    viewSection: "Orders"
    viewClassName: "WishlistItemEditPopup"
    closeKeyboardOnTap: true

    // Set by the opener before open().
    property var wishlistItemVO: null
    property int index: -1
    property var groupIndex: undefined
    // The user record's isRep (1 picks the representative layout); QML names start lower-case.
    property int isRep: 0
    property int repHeaderIndex: 0
    property int maxQnty: -1
    property string txtSave: ""
    property string txtCancel: ""
    property string txtPage: ""
    property string txtQty: ""
    property string txtCampaign: ""
    property string txtItem: ""
    property string headerText: ""
    property string maxQtyErrorText: ""
    property string prsnlIndText: ""
    property string mdno_header: ""
    property string mdno_body: ""
    property string mdno_btn_yes: ""
    property string mdno_btn_no: ""

    property bool activated: false
    // Save or Cancel has acted; the pop-over is sliding out.
    property bool closing: false
    property var fields: ({})
    readonly property alias presentationModel: pm
    readonly property alias header: header
    readonly property alias quantityField: quantityField
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 15 * scaleFactor

    function activate() {
        fields = wishlistItemVO && list ? list.get(index) : ({})
        pm.questionTitle = mdno_header
        pm.questionBody = mdno_body
        pm.questionYes = mdno_btn_yes
        pm.questionNo = mdno_btn_no
        pm.activate(wishlistItemVO, index, isRep, repHeaderIndex, maxQnty, groupIndex)
        quantityField.displayText = pm.quantityText
        personalUse.rule.text = pm.selectedPrsnlInd === "Y" ? "1" : "0"
        activated = true
    }

    // The bag list the line sits in, for its shown fields.
    property var list: null

    function saveItem() {
        if (!activated || closing || !pm.saveEnabled)
            return
        const data = pm.save()
        if (data.VO === undefined) /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            return
        closing = true
        ComponentEvents.raise(popup, WishlistEvent.UPDATE_WISHLIST_ITEM, data)
        close()
    }

    function cancel() {
        if (!activated || closing)
            return
        closing = true
        close()
    }

    // The representative screen puts a picked customer here.
    function setCustomer(customer) {
        pm.setCustomer(customer)
    }

    function enableSaveButton() {
        pm.enableSaveButton()
    }

    function keypadClosed() {
        if (!activated || closing || quantityField.numberField.keyPadOpen)
            return
        pm.setQuantityText(quantityField.numberField.controller.text)
        pm.keypadClosed()
        quantityField.displayText = pm.quantityText
    }

    onPopOverViewEvent: (type) => {
        if (type === "popOverViewActivated")
            popup.activate()
    }

    WishlistItemEditPopupPM {
        id: pm
        onChanged: {
            if (orderType.selectedIndex !== pm.selectedIndex)
                orderType.selectedIndex = pm.selectedIndex
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "popViewHeader"
        width: popup.width
        headerText: popup.headerText
        saveButton.enabled: popup.activated && !popup.closing && pm.saveEnabled
        onSaveButtonHandler: popup.saveItem()
        onCancelButtonHandler: popup.cancel()
    }

    BexaFlickable {
        id: scroller
        objectName: "content"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: popup.width
        contentHeight: content.height + popup.margin
        clip: true
        visible: popup.activated

        Column {
            id: content
            x: popup.margin
            y: popup.margin
            width: scroller.width - 2 * popup.margin
            spacing: 10 * popup.scaleFactor

            Item {
                width: parent.width
                height: Math.max(imageColumn.height, details.height)

                Column {
                    id: imageColumn
                    // Anchored to the start edge, so that right to left the details beside it
                    // keep their width.
                    anchors.left: parent.left
                    width: popup.width / 5
                    spacing: 4 * popup.scaleFactor

                    Image {
                        objectName: "spreadImage"
                        width: parent.width
                        height: parent.width
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        source: {
                            void StyleSheet.revision
                            const small = popup.fields.itemImagePath || ""
                            const large = popup.fields.largeImageActualPath || ""
                            if (small !== "" && large !== "")
                                return large
                            if (small === "" && large !== "")
                                return StyleSheet.image("downloadPlaceHolder")
                            return ""
                        }
                    }
                    BexaLabel {
                        objectName: "pageLabel"
                        // A line of no page (none given, or -1) names none, as its bag row does.
                        visible: text !== ""
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        styleName: "text12HelveticaNormal"
                        text: WishlistLineFormat.pageLabel(popup.txtPage, popup.fields.pageNumber)
                    }
                }

                Column {
                    id: details
                    anchors.left: imageColumn.right
                    anchors.leftMargin: popup.margin
                    anchors.right: parent.right
                    spacing: 4 * popup.scaleFactor

                    BexaLabel {
                        objectName: "itemLabel"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        styleName: "text12HelveticaNormal"
                        text: popup.txtItem + (popup.fields.productID || "")
                    }
                    BexaLabel {
                        objectName: "nameLabel"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaBold"
                        text: popup.fields.productName || ""
                    }
                    BexaLabel {
                        objectName: "campaignLabel"
                        visible: !pm.repLayout
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        styleName: "text12HelveticaNormal"
                        text: popup.txtCampaign + (popup.fields.campaignID || "") + "-"
                              + (popup.fields.brochureName || "")
                    }
                    BexaLabel {
                        objectName: "priceLabel"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        styleName: "text14HelveticaBold"
                        text: popup.fields.price !== undefined ? popup.fields.price.text : ""
                    }
                }
            }

            Item {
                width: parent.width
                height: Math.max(orderType.visible ? orderType.height : 0, quantityField.height)

                MobileDropdown {
                    id: orderType
                    objectName: "orderTypeDropdown"
                    visible: pm.orderTypeShown
                    anchors.left: parent.left
                    // The order type's campaign and name take what the quantity leaves, in the
                    // smaller style: its one line reads whole in a narrow window.
                    width: parent.width - quantityField.width - 5 * popup.scaleFactor
                    height: 40 * popup.scaleFactor
                    labelStyleName: "text12HelveticaNormal"
                    dataProvider: pm.orderTypeLabels
                    onItemSelected: (chosen) => pm.chooseOrderType(chosen)
                }
                LabelledTextInput {
                    id: quantityField
                    objectName: "quantityField"
                    anchors.right: parent.right
                    width: orderType.visible ? parent.width * 0.25 : parent.width - popup.width / 5 - popup.margin
                    height: 40 * popup.scaleFactor
                    displayLabel: popup.txtQty
                    maxInputChar: 3
                    maxQnty: pm.repLayout && pm.fullOrdering ? popup.maxQnty : -1
                    maxQntyErrorText: popup.maxQtyErrorText
                    prodLimitText: String(popup.maxQnty)
                    onTextChange: {
                        if (popup.activated)
                            pm.setQuantityText(quantityField.displayText)
                    }
                    // The pad reports its closing before the field has its last text (an
                    // empty entry brings back the one typed before): judged again once it shows.
                    onKeyboardDeactivate: {
                        pm.keypadClosed()
                        if (quantityField.displayText !== pm.quantityText)
                            quantityField.displayText = pm.quantityText
                        Qt.callLater(popup.keypadClosed) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                    }
                }
            }

            MobileFormCheckItem {
                id: personalUse
                objectName: "personalUse"
                visible: pm.personalUseShown
                enabled: !pm.personalUseLocked
                width: parent.width
                rule.prompt: popup.prsnlIndText
                Connections {
                    target: personalUse.rule
                    function onDisplayChanged() {
                        if (popup.activated)
                            pm.onPrsnlIndicatorChange(personalUse.rule.boxTicked)
                    }
                }
            }

            LabelIcon {
                id: customerBox
                objectName: "customerBox"
                visible: pm.customerShown
                width: parent.width
                height: 40 * popup.scaleFactor
                displayText: pm.customerName
                onClicked: ComponentEvents.raise(popup, WishlistEvent.SHOW_CUSTOMER_LIST,
                                                 { VO: popup.wishlistItemVO, index: popup.index })
            }

            StyleableButton {
                id: saveButton
                objectName: "saveItemButton"
                width: parent.width
                height: 44 * popup.scaleFactor
                label: popup.txtSave
                enabled: popup.activated && !popup.closing && pm.saveEnabled
                onDownChanged: {
                    if (down)
                        popup.saveItem()
                }
            }
            StyleableButton {
                id: cancelButton
                objectName: "cancelItemButton"
                width: parent.width
                height: 44 * popup.scaleFactor
                styleName: "greyStylableButton"
                label: popup.txtCancel
                onDownChanged: {
                    if (down)
                        popup.cancel()
                }
            }
        }
    }
}
