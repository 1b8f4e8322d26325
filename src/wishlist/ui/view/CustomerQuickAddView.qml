import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// The customer's quick add: a brochure, a product number with its search icon, the found
// product's name, the quantity and Add, which puts the line into the bag. The presentation
// model looks numbers up and runs the checks; a look-up runs inside each write of the number
// field, so its description events have run after it.
MobileView {
    id: view
    objectName: "customerQuickAddView"
    screenName: "cust_quick_add"
    viewSection: "Customer Quick Add"
    viewPageName: "CustQuickAdd:Landing"
    isMenuShow: fromMenu
    closeKeyboardOnTap: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool fromMenu: navData === 1
    property bool described: false

    function showDescription() {
        described = true
    }

    function hideDescription() {
        described = false
    }

    function add() {
        pm.trackAddClick()
        pm.addProductToWishList()
    }

    onEntered: {
        Bus.raise(GlobalEvents.UPDATE_MENU_INDEX, 2)
        brochureInput.labelField = "label"
        brochureInput.dataProvider = pm.brochureEntries()
        quantityInput.displayText = "1"
        searchProductInput.displayText = Texts.quick_add_search
        brochureInput.selectedIndex = pm.preselectBrochure(navData)
    }

    CustQuickAddViewPM {
        id: pm
    }

    BusListener {
        event: ViewEvent.UPDATE_QUICK_ADD_DESCRIPTION
        onReceived: view.showDescription()
    }
    BusListener {
        event: ViewEvent.NO_PRODUCT_EXIST
        onReceived: view.hideDescription()
    }
    BusListener {
        event: ViewEvent.UPDATE_QUICK_ADD_PRODUCT
        onReceived: {
            if (pm.productID === "") {
                searchProductInput.displayText = ""
                pm.productDesc = ""
                view.hideDescription()
                return
            }
            const desc = pm.productDesc
            searchProductInput.displayText = pm.productID
            pm.productDesc = desc
        }
    }
    BusListener {
        event: ViewEvent.PRODUCT_ID_ERROOR
        onReceived: errorText.text = Texts.quick_add_error_id
    }
    BusListener {
        event: ViewEvent.QUANTITY_ERROR
        onReceived: errorText.text = Texts.quick_add_error_invalid
    }
    BusListener {
        event: ViewEvent.RESET_VIEW
        onReceived: {
            quantityInput.displayText = "1"
            pm.productID = ""
            searchProductInput.displayText = Texts.quick_add_search
            view.hideDescription()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "custQuickAddHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.quick_add_header
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            btnMenu.parent = navBar
            btnContainer.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: btnMenu
            // The name the navigation manager wires as the menu button.
            objectName: "menuButton"
            styleName: "iconMenuButton"
            visible: view.fromMenu
        }
        Item {
            id: btnContainer
            objectName: "btnContainer"
            visible: !view.fromMenu
            width: doneBtn.implicitWidth + 16 * view.scaleFactor
            height: 40 * view.scaleFactor

            BexaLabel {
                id: doneBtn
                objectName: "doneBtn"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                styleName: "text15HelveticaNormal"
                text: Texts.quick_add_done
            }
            MouseArea {
                anchors.fill: parent
                onClicked: pm.popScreen()
            }
        }
        IconWithDetail {
            id: bag
        }
    }

    BexaFlickable {
        id: scroller
        objectName: "scroller"
        anchors.top: header.bottom
        width: view.width
        height: view.height - header.height
        contentHeight: form.height + 40 * view.scaleFactor
        clip: true

        Column {
            id: form
            objectName: "form"
            x: 15 * view.scaleFactor
            y: 15 * view.scaleFactor
            width: scroller.width - 30 * view.scaleFactor
            spacing: 12 * view.scaleFactor

            BexaLabel {
                id: errorText
                objectName: "errorText"
                width: parent.width
                visible: pm.isError
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: "#F30129"
            }
            MobileDropdown {
                id: brochureInput
                objectName: "brochureInput"
                width: parent.width
                height: 40 * view.scaleFactor
                onItemSelected: (index, item) => pm.onBrochureSelection(index)
            }
            IconNumberField {
                id: searchProductInput
                objectName: "searchProductInput"
                width: parent.width
                height: 40 * view.scaleFactor
                textPrompt: Texts.quick_add_search
                onTextChange: pm.productID = displayText
                onIconClick: Bus.raise(GlobalEvents.OPEN_SEARCH_FROM_QUICK_ORDER)
            }
            LabelledTextInput {
                id: quantityInput
                objectName: "quantityInput"
                // Anchored, so that right to left it stands at the right.
                anchors.left: parent.left
                width: parent.width * 0.5
                height: 40 * view.scaleFactor
                maxInputChar: 3
                displayLabel: Texts.quick_add_quantity
                onTextChange: pm.quantity = parseInt(displayText === "" ? "0" : displayText)
            }
            // Under the product row; Add and the browse link follow it while it shows.
            BexaLabel {
                id: productDescription
                objectName: "productDescription"
                width: parent.width
                visible: view.described
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text15HelveticaNormal"
                text: pm.productDesc
            }
            StyleableButton {
                id: addButton
                objectName: "addButton"
                width: parent.width
                height: 44 * view.scaleFactor
                enabled: pm.addBtnEnabled
                label: Texts.quick_add_add
                onClicked: view.add()
            }
            Rectangle {
                width: parent.width
                height: 1
                color: "#CACACA"
            }
            FooterButton {
                id: browseBrochures
                objectName: "browseBrochures"
                width: parent.width
                height: 44 * view.scaleFactor
                label: Texts.orders_empty_wishlist_link
                onClicked: pm.pushScreen("BrochureListView")
            }
            Rectangle {
                width: parent.width
                height: 1
                color: "#CACACA"
            }
        }
    }
}
