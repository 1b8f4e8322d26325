import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Order.Dashboard

// The representative's quick add: order type and item campaign (full ordering) or brochure,
// a line number with its search link, the quantity, the found product, the personal-use box,
// the customer and Add. The presentation model resolves numbers and runs the checks; a look-up
// runs inside each write of the number field, so its description events have run after it.
MobileView {
    id: view
    objectName: "quickAddView"
    screenName: "quick_add"
    viewSection: "Orders"
    viewPageName: "QuickAdd:Landing"
    isMenuShow: fromMenu
    closeKeyboardOnTap: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    readonly property bool fromMenu: navData === 1
    readonly property bool fullOrdering: pm.fullOrdering
    // The first drop-down's position before the last pick, restored when a new order is declined.
    property int previousIndex: 0
    property var campaignList: []
    property bool described: false

    function setNumber(number) {
        searchProductInput.displayText = number
    }

    function buildCampaigns(position) {
        campaignList = pm.campaignEntries(position)
        campaignInput.dataProvider = campaignList
        campaignInput.selectedIndex = campaignList.length > 0 ? 0 : -1
        if (campaignList.length > 0)
            pm.chooseCampaign(campaignList[0])
    }

    function lookUpAgain() {
        pm.productDesc = ""
        pm.productID = searchProductInput.displayText
    }

    function takeFirstEntry(position) {
        previousIndex = position
        pm.chooseFirstEntry(position)
    }

    function orderTypePicked(position) {
        if (!pm.orderTypeNeedsQuestion(position)) {
            acceptOrderType(position)
            return
        }
        pm.askNewOrder(position)
    }

    function acceptOrderType(position) {
        takeFirstEntry(position)
        buildCampaigns(position)
        lookUpAgain()
    }

    function declineOrderType() {
        brochureInput.selectedIndex = previousIndex
        pm.chooseFirstEntry(previousIndex)
    }

    function add() {
        const record = pm.addTapped(customerInput.displayText, quantityInput.displayText)
        if (Object.keys(record).length > 0)
            viewData = record
    }

    function showDescription(record) {
        described = true
        const offered = record !== undefined && record !== null && pm.agreementBox
        prsnlIndCheckBox.visible = offered
        if (!offered)
            return
        prsnlIndCheckBox.rule.text = record.checkboxTicked === "Y" ? "1" : "0"
        prsnlIndCheckBox.rule.editable = record.greyedOut !== "Y"
        pm.prsnlInd = record.checkboxTicked === "Y" ? "Y" : "N"
    }

    function hideDescription() {
        described = false
        prsnlIndCheckBox.visible = false
    }

    Component.onCompleted: {
        quantityInput.maxQntyErrorText = Texts.chk_offr_max_qty
        if (!fullOrdering)
            return
        quantityInput.maxQnty = pm.quantityLimit()
        quantityInput.prodLimitText = String(pm.maxQnty)
    }
    onEntered: {
        Bus.raise(GlobalEvents.UPDATE_MENU_INDEX, pm.menuIndex())
        if (pm.needsProfileReload())
            pm.loadRepProfile()
        brochureInput.labelField = "label"
        brochureInput.dataProvider = pm.firstListEntries()
        customerInput.displayText = pm.initialCustomerText(navData)
        quantityInput.displayText = "1"
        searchProductInput.displayText = Texts.quick_add_search
        hideDescription()
        const position = pm.initialPosition()
        brochureInput.selectedIndex = position
        previousIndex = position
        if (fullOrdering)
            buildCampaigns(position)
    }

    QuickAddViewPM {
        id: pm
        onNewOrderAccepted: position => view.acceptOrderType(position)
        onNewOrderDeclined: view.declineOrderType()
    }

    BusListener {
        event: ViewEvent.UPDATE_QUICK_ADD_DESCRIPTION
        onReceived: data => view.showDescription(data)
    }
    BusListener {
        event: ViewEvent.NO_PRODUCT_EXIST
        onReceived: view.hideDescription()
    }
    BusListener {
        event: ViewEvent.UPDATE_QUICK_ADD_PRODUCT
        onReceived: {
            if (pm.productID === "") {
                view.setNumber("")
                pm.productDesc = ""
                return
            }
            const desc = pm.productDesc
            view.setNumber(pm.productID)
            if (pm.productDesc === "")
                pm.productDesc = desc
        }
    }
    BusListener {
        event: ViewEvent.UPDATE_QUICK_ADD_CUSTOMER
        onReceived: customerInput.displayText = pm.selectedCustomerText()
    }
    BusListener {
        event: ViewEvent.UPDATE_QUICK_ADD_DEFAULT_CUST
        onReceived: customerInput.displayText = pm.defaultCustomerText()
    }
    BusListener {
        event: ViewEvent.RESET_VIEW
        onReceived: {
            quantityInput.displayText = "1"
            searchProductInput.displayText = Texts.quick_add_search
            view.hideDescription()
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
        event: ViewEvent.SEGMENTED_ORDER_ERROR
        onReceived: errorText.text = Texts.quick_add_error_segmntd_ord
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "quickAddHeader"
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
        Loader {
            id: bag
            objectName: "bagIconHolder"
            source: view.bagIconUrl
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
                onItemSelected: (index, item) => {
                    if (view.fullOrdering) {
                        view.orderTypePicked(index)
                        return
                    }
                    view.takeFirstEntry(index)
                }
            }
            MobileDropdown {
                id: campaignInput
                objectName: "campaignInput"
                visible: view.fullOrdering
                width: parent.width
                height: 40 * view.scaleFactor
                labelField: "label"
                onItemSelected: (index, item) => {
                    if (view.campaignList.length === 0)
                        return
                    pm.chooseCampaign(view.campaignList[index])
                    view.lookUpAgain()
                }
            }
            IconNumberField {
                id: searchProductInput
                objectName: "searchProductInput"
                width: parent.width
                height: 40 * view.scaleFactor
                textPrompt: Texts.quick_add_search
                isIconVisible: pm.allowSearch
                onTextChange: {
                    pm.productDesc = ""
                    pm.productID = displayText
                }
                onIconClick: Bus.raise(GlobalEvents.OPEN_SEARCH_FROM_QUICK_ORDER)
            }
            LabelledTextInput {
                id: quantityInput
                objectName: "quantityInput"
                // Anchored, so that right to left it stands at the right.
                anchors.left: parent.left
                width: parent.width * 0.5
                height: 40 * view.scaleFactor
                displayLabel: Texts.quick_add_quantity
                onTextChange: pm.quantity = parseInt(displayText === "" ? "0" : displayText)
            }
            BexaLabel {
                id: productDescription
                objectName: "productDescription"
                width: parent.width
                // Set, so that it turns with a right-to-left layout whatever letters a name has.
                horizontalAlignment: Text.AlignLeft
                visible: view.described
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text15HelveticaNormal"
                text: MarketDigits.of(pm.productDesc)
            }
            MobileFormCheckItem {
                id: prsnlIndCheckBox
                objectName: "prsnlIndCheckBox"
                width: parent.width
                visible: false
                rule.prompt: Texts.prsnl_ind_lbl
                Connections {
                    target: prsnlIndCheckBox.rule
                    function onDisplayChanged() {
                        pm.prsnlInd = prsnlIndCheckBox.rule.boxTicked ? "Y" : "N"
                    }
                }
            }
            LabelIcon {
                id: customerInput
                objectName: "customerInput"
                width: parent.width
                height: 40 * view.scaleFactor
                labelPrompt: Texts.quick_add_customer
                onClicked: {
                    pm.openCustomerPicker()
                    view.forceActiveFocus()
                }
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
