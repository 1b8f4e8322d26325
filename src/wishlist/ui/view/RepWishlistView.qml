pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// The signed-in representative's shopping bag: the lines in one of four orders (a sorted view
// over the bag's one list), their edit, customer and removal, quick add while the bag is empty,
// and the sending: the submit box, the checks and the password or PIN, then the confirmation in
// place, the partial screen or My orders. Built half a second after activation; validation,
// totals and the sending itself are the presentation model's.
MobileView {
    id: view
    objectName: "repWishlistView"
    screenName: "orders"
    viewSection: "Orders"
    viewPageName: "Shopping Bag:View Shopping Bag"
    isMenuShow: true
    isBackActive: true

    readonly property alias presentationModel: pm
    readonly property alias rule: rule
    readonly property alias wishlistList: list
    readonly property alias header: header
    readonly property alias footer: footer
    readonly property alias submitButton: submitButton
    readonly property alias submitBox: submitBox
    readonly property real scaleFactor: StyleSheet.scaleFactor
    // What the pop hands the screen below.
    readonly property var popReturnObject: ({ reset: false })
    readonly property var sortChoices: [
        { category: Texts.orders_recently_added },
        { category: Texts.orders_by_campaign },
        { category: Texts.orders_by_product },
        { category: Texts.orders_by_customer }
    ]
    readonly property bool showTotals: pm.showTotals === "1"
    property bool activated: false
    property bool setUpDone: false
    property bool emptyState: false
    property bool confirmed: false
    property bool submitFlag: false
    property bool firstValidationPending: false
    property string pendingSortKey: ""
    property real total: 0
    property var emptyPanel: null
    property var wishlistEditItemPopup: null
    property var pinPopOver: null
    property var confirmation: null
    // The line of the last removal or customer-picker request.
    property var selectedWishlistItem: null

    function bagIsEmpty() {
        const bag = pm.wishlistCollection
        return !bag || bag.count === 0 /* qmllint disable type */ // the presentation model hands the wishlist's models over as QObject; the object behind has this member
    }

    function refreshTotals() {
        total = pm.getTotalPrice
        footer.totalPrice = total
    }

    function onComplete() {
        titleLabel.text = rule.fullOrdering ? Texts.sbr_page_title : Texts.orders_header
        if (bagIsEmpty()) {
            showEmptyWishlistContainer()
            content.visible = true
            pm.hideBusyOverlay()
            setUpDone = true
            return
        }
        footer.showPrice = showTotals
        refreshTotals()
        header.txtQuickAdd = Texts.orders_quick_order
        header.txtQuickAddMessage = Texts.orders_add
        header.dataProvider = sortChoices
        header.groupByDropDown.selectedIndex = 0
        content.visible = true
        setUpDone = true
        pendingSortKey = rule.sortKey(0)
        firstSortDelay.start()
    }

    function showEmptyWishlistContainer() {
        emptyState = true
        header.showGroupDropDown = false
        header.showQuickOrder = true
        header.txtQuickAdd = Texts.rso_header
        header.txtQuickAddMessage = Texts.orders_add
        list.model = null
        if (emptyPanel)
            return
        emptyPanel = emptyComponent.createObject(emptyHolder, {
            width: emptyHolder.width,
            height: emptyHolder.height,
            messageText: Texts.orders_empty_wishlist_copy,
            browseText: Texts.orders_empty_wishlist_link,
            isRep: pm.isRep
        })
    }

    function sortWishlist() {
        pm.showBusy()
        pendingSortKey = rule.sortKey(header.selectedIndex)
        sortDelay.stop()
        sortDelay.start()
    }

    function applySort(key, initial) {
        list.model = null
        pm.sortFieldID = key
        list.model = pm.repWishlistArrayCollection
        if (!LoadingManager.isOpen)
            return
        if (!initial) {
            pm.hideBusyOverlay()
            return
        }
        list.forceLayout()
        firstValidationPending = true
        redrawDelay.start()
    }

    function firstValidation() {
        if (!firstValidationPending)
            return
        firstValidationPending = false
        if (bagIsEmpty())
            return
        pm.showBusy()
        pm.validateItems()
    }

    function validateWishlist() {
        if (rule.pinPopOverShown || bagIsEmpty())
            return
        pm.showBusy()
        pm.validateItems()
    }

    function updateRenderer(data) {
        if (!data || data.VO === undefined)
            return
        list.updateRepItemRenderer(data.VO, data.index)
        pm.updateItemToDB(data.VO)
        refreshTotals()
    }

    function enableSubmit() {
        submitButton.enabled = !rule.fullOrdering || !pm.isOneItemInvalid()
    }

    function editItem(data) {
        rule.trackLine("EditItem", "OrderList:EditItem", undefined, viewPageName)
        if (wishlistEditItemPopup)
            wishlistEditItemPopup.destroy()
        wishlistEditItemPopup = editComponent.createObject(view, {
            wishlistItemVO: data.VO,
            index: data.index,
            list: pm.repWishlistArrayCollection,
            isRep: pm.isRep,
            repHeaderIndex: header.selectedIndex,
            maxQnty: rule.maxQuantity(data.VO),
            txtSave: Texts.settings_edit_save,
            txtCancel: Texts.settings_customer_cancel,
            txtPage: Texts.orders_details_abbr_p,
            txtQty: Texts.orders_details_qauntity,
            txtCampaign: Texts.brochure_label_campaign,
            txtItem: Texts.line_item_number,
            maxQtyErrorText: Texts.chk_offr_max_qty,
            prsnlIndText: Texts.prsnl_ind_lbl,
            headerText: Texts.ei_page_title,
            mdno_header: Texts.mdno_header,
            mdno_body: Texts.mdno_body,
            mdno_btn_yes: Texts.mdno_btn_yes,
            mdno_btn_no: Texts.mdno_btn_no
        })
        wishlistEditItemPopup.open()
    }

    function updateItem(data) {
        if (!data || data.VO === undefined)
            return
        rule.trackLine("EditedItemAdded", "OrderList:EditedItemAdded", data.VO, viewPageName)
        rule.saveLine(data.VO)
        list.updateRepItemRenderer(data.VO, data.index)
        list.currentIndex = -1
        refreshTotals()
    }

    function showCustomerList(data) {
        selectedWishlistItem = { VO: data.VO, index: data.index, errMessage: data.errMessage }
        rule.openCustomerPicker()
    }

    function onCustomerSelect() {
        if (!wishlistEditItemPopup)
            return
        wishlistEditItemPopup.setCustomer(rule.selectedCustomer())
        wishlistEditItemPopup.enableSaveButton()
    }

    function deleteItem(line) {
        selectedWishlistItem = { VO: line }
        rule.confirmRemoval(line, viewPageName)
    }

    function lineRemoved() {
        refreshTotals()
        if (!bagIsEmpty()) {
            enableSubmit()
            return
        }
        rule.track("Orders", "ItemsListEmpty", "pageLoad", { viewPageName: "Orders:ItemsListEmpty" })
        showEmptyWishlistContainer()
    }

    function showBrochureList() {
        hideSubmitBox()
        rule.pushScreen("BrochureListView")
    }

    // ---- The submit box and the sending ----

    function onSubmitWishlist() {
        if (submitFlag)
            return
        submitFlag = true
        submitBox.visible = true
        modal.visible = true
        slideBox(view.height - submitBox.height - 10 * scaleFactor, false)
    }

    function slideBox(to, closing) {
        boxSlide.stop()
        boxSlide.closing = closing
        boxSlide.to = to
        if (boxSlide.duration > 0) {
            boxSlide.start()
            return
        }
        submitBox.y = to
        if (closing)
            showApp()
    }

    function hideSubmitBox() {
        if (!submitFlag || boxSlide.closing)
            return
        slideBox(view.height, true)
    }

    function showApp() {
        submitBox.visible = false
        modal.visible = false
        submitFlag = false
    }

    function submitWishlist() {
        hideSubmitBox()
        rule.submit()
    }

    function openPinPopOver() {
        const component = Qt.createComponent(rule.screenUrl("RepOrderSubmissionPinView"))
        const popOver = component.createObject(view)
        if (!popOver)
            return
        rule.pinPopOverOpened(popOver)
        pinPopOver = popOver
        popOver.open()
        submitClickDelay.start()
    }

    function showSubmitConfirmationScreen(data) {
        pm.hideBusyOverlay()
        list.model = null
        content.visible = false
        if (emptyPanel)
            emptyPanel.destroyPanel()
        confirmation = confirmationComponent.createObject(confirmationHolder, {
            width: confirmationHolder.width,
            height: confirmationHolder.height,
            submitSuccessMessage: Texts.orders_confirm_header,
            followUpMessage: Texts.orders_confirm_subtext,
            tolvaLinkText: Texts.orders_confirm_link,
            orderID: rule.debugMode && data && data.orderID !== undefined ? String(data.orderID) : "",
            isRep: pm.isRep !== 0
        })
        confirmed = true
        isBackActive = false
        Bus.raise(GlobalEvents.UPDATE_MENU_INDEX, -1)
    }

    function showPartialSubmitScreen(data) {
        pm.hideBusyOverlay()
        rule.pushScreen("PartialOrderConfirmationView", data && data.orderID !== undefined
                                                        ? String(data.orderID) : "")
    }

    Component.onCompleted: {
        if (bagIsEmpty())
            viewPageName = "Orders:ItemsListEmpty"
        viewData = { productData: pm.wishlistModel ? pm.wishlistModel.getProductIds() : "" } /* qmllint disable type */ // the presentation model hands the wishlist's models over as QObject; the object behind has this member
        pm.showBusy()
    }

    onEntered: {
        activated = true
        submitBox.y = view.height
        buildDelay.start()
    }

    onTearDown: {
        activated = false
        buildDelay.stop()
        sortDelay.stop()
        firstSortDelay.stop()
        redrawDelay.stop()
        submitClickDelay.stop()
        if (pinPopOver)
            pinPopOver.close()
        pinPopOver = null
        if (emptyPanel)
            emptyPanel.destroyPanel()
        header.destroyHeader()
        footer.destroyFooter()
        list.model = null
        if (wishlistEditItemPopup)
            wishlistEditItemPopup.destroy()
        wishlistEditItemPopup = null
    }

    WishlistViewPresentationModel {
        id: pm
    }

    RepWishlistViewRule {
        id: rule
        presentationModel: pm
        onPinWanted: view.openPinPopOver()
        onLineRemoved: view.lineRemoved()
        onPinPopOverChanged: {
            if (!pinPopOverShown)
                view.pinPopOver = null
        }
    }

    SchedulerDelay {
        id: buildDelay
        interval: 500
        onTriggered: view.onComplete()
    }
    SchedulerDelay {
        id: firstSortDelay
        interval: 0
        onTriggered: view.applySort(view.pendingSortKey, true)
    }
    SchedulerDelay {
        id: redrawDelay
        interval: 0
        onTriggered: view.firstValidation()
    }
    SchedulerDelay {
        id: sortDelay
        interval: 500
        onTriggered: view.applySort(view.pendingSortKey, false)
    }
    SchedulerDelay {
        id: submitClickDelay
        interval: 0
        onTriggered: rule.trackSubmitOrder()
    }

    BusListener {
        event: WishlistEvent.VALIDATE_WISHLIST
        // Not before set-up: the answers mark lines through the sorted view the first sort makes.
        enabled: view.activated && view.setUpDone
        onReceived: view.validateWishlist()
    }
    BusListener {
        event: WishlistModelEvent.UPDATE_VIEW
        enabled: view.activated
        onReceived: (data) => view.updateRenderer(data)
    }
    BusListener {
        event: WishlistModelEvent.ENABLE_SUBMIT
        enabled: view.activated
        onReceived: view.enableSubmit()
    }
    BusListener {
        event: CustomerViewEvent.SELECTED_ITEM_FOR_WISHLIST
        enabled: view.activated
        onReceived: view.onCustomerSelect()
    }
    BusListener {
        event: WishlistModelEvent.SHOW_CONFIRMATION_SCREEN
        enabled: view.activated
        onReceived: (data) => view.showSubmitConfirmationScreen(data)
    }
    BusListener {
        event: WishlistModelEvent.SHOW_PARTIAL_CONFIRMATION_SCREEN
        enabled: view.activated
        onReceived: (data) => view.showPartialSubmitScreen(data)
    }
    BusListener {
        event: ViewEvent.SHOW_MY_ORDER_LIST
        enabled: view.activated
        onReceived: rule.pushScreen("MyOrdersView")
    }
    ComponentListener {
        target: view.wishlistEditItemPopup
        enabled: view.wishlistEditItemPopup !== null
        event: WishlistEvent.UPDATE_WISHLIST_ITEM
        onReceived: (data) => view.updateItem(data)
    }
    ComponentListener {
        target: view.wishlistEditItemPopup
        enabled: view.wishlistEditItemPopup !== null
        event: WishlistEvent.SHOW_CUSTOMER_LIST
        onReceived: (data) => view.showCustomerList(data)
    }
    ComponentListener {
        target: list
        enabled: view.activated
        event: WishlistEvent.SHOW_CUSTOMER_LIST
        onReceived: (data) => view.showCustomerList(data)
    }
    Connections {
        target: view.emptyPanel
        function onBrowseProducts() { view.showBrochureList() }
    }

    Rectangle {
        anchors.fill: parent
        color: "#F4F4F4"
    }

    HeaderNavigation {
        id: titleBar
        objectName: "titleBar"
        anchors.top: parent.top

        Component.onCompleted: {
            backButton.parent = navBar
            menuButton.parent = navBar
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            visible: !view.confirmed
            width: visible ? 40 * view.scaleFactor : 0
            height: 40 * view.scaleFactor
            styleName: "backButton"
            Component.onCompleted: isRTL(true)
            // Acted on once the press has been taken in: the pop tears this button down.
            onDownChanged: {
                if (down)
                    Qt.callLater(pm.back, false) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
            }
        }
        IconButton {
            id: menuButton
            objectName: "menuButton"
            visible: view.confirmed
            width: visible ? 40 * view.scaleFactor : 0
            height: 40 * view.scaleFactor
            styleName: "iconMenuButton"
        }
    }
    BexaLabel {
        id: titleLabel
        objectName: "titleLabel"
        anchors.centerIn: titleBar
        styleName: "text16HelveticaBold"
    }

    Item {
        id: content
        objectName: "contentGroup"
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: view.width
        visible: false

        RepWishlistHeader {
            id: header
            width: parent.width
            tracker: rule
            analyticsSection: "Orders"
            analyticsView: "RepWishlistView"
            onItemSelected: view.sortWishlist()
            onShowQuickAdd: rule.openQuickAdd()
        }
        Rectangle {
            id: topSeparator
            objectName: "topSeparator"
            anchors.top: header.bottom
            visible: !view.emptyState
            width: parent.width
            height: 1
            color: "#DDDDDD"
        }
        UserWishlist {
            id: list
            anchors.top: topSeparator.bottom
            anchors.bottom: bottomSeparator.top
            width: parent.width
            clip: true
            visible: !view.emptyState
            txtItem: Texts.line_item_number
            txtPage: Texts.orders_details_abbr_p
            txtCampaign: Texts.brochure_label_campaign
            txtQty: Texts.orders_details_qauntity
            txtTotal: Texts.orders_details_total
            txtSave: Texts.orders_details_save
            txtRemove: Texts.orders_details_remove
            txtCurrency: pm.currencySymbol
            globalGreenText: Texts.global_pai_green_txt
            globalRedText: Texts.global_pai_red_txt
            globalGreyText: Texts.global_pai_grey_txt
            globalYellowText: Texts.global_pai_yellow_txt
            showPrice: pm.showPrice === "1"
            lineAt: (row) => pm.repWishlistArrayCollection ? pm.repWishlistArrayCollection.line(row)
                                                           : null
            delegate: RepWishlistItemRenderer {
                fullOrdering: rule.fullOrdering
                mustRemovePAIGrey: rule.rowSettings.mustRemovePAIGrey === true /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                mustRemovePAIRed: rule.rowSettings.mustRemovePAIRed === true /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                showProductImage: rule.rowSettings.showProductImage || 0 /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                productImageUrl: rule.rowSettings.productImageUrl || "" /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                showPersonalUse: rule.rowSettings.showPersonalUse === true /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                personalUseText: rule.rowSettings.personalUseText || "" /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            }
            onEditWishlistItem: (data) => view.editItem(data)
            onDeleteWishlistItem: (line) => view.deleteItem(line)
        }
        Rectangle {
            id: bottomSeparator
            objectName: "bottomSeparator"
            anchors.bottom: totals.top
            visible: !view.emptyState
            width: parent.width
            height: 1
            color: "#DDDDDD"
        }
        Column {
            id: totals
            anchors.bottom: parent.bottom
            width: parent.width
            visible: !view.emptyState
            height: visible ? implicitHeight : 0
            topPadding: 10 * view.scaleFactor
            bottomPadding: 10 * view.scaleFactor
            spacing: 10 * view.scaleFactor

            Item {
                objectName: "estimateRow"
                visible: view.showTotals
                x: 15 * view.scaleFactor
                width: parent.width - 2 * x
                height: visible ? estimateCaption.height : 0
                BexaLabel {
                    id: estimateCaption
                    objectName: "estimateCaption"
                    anchors.left: parent.left
                    styleName: "text16HelveticaBold"
                    text: Texts.orders_estimated_total
                }
                BexaLabel {
                    objectName: "estimateAmount"
                    anchors.right: parent.right
                    styleName: "text16HelveticaBold"
                    text: WishlistLineFormat.currency(view.total) + "*"
                }
            }
            StyleableButton {
                id: submitButton
                objectName: "submitButton"
                x: 15 * view.scaleFactor
                width: parent.width - 2 * x
                height: 44 * view.scaleFactor
                label: rule.fullOrdering ? Texts.sbr_btn_add_all_to_orders : Texts.orders_submit
                onDownChanged: {
                    if (down && enabled)
                        view.onSubmitWishlist()
                }
            }
        }
        Item {
            id: emptyHolder
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    Item {
        id: confirmationHolder
        objectName: "confirmationHolder"
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: view.width
    }

    Rectangle {
        id: modal
        objectName: "modalBackground"
        anchors.fill: parent
        visible: false
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea {
            anchors.fill: parent
            onClicked: view.hideSubmitBox()
        }
    }
    Rectangle {
        id: submitBox
        objectName: "submitBox"
        visible: false
        width: view.width
        height: footer.height
        color: "#FFFFFF"
        // The footer's labels may still grow after the box has come up: it stays clear of the
        // bottom edge.
        onHeightChanged: {
            if (view.submitFlag && !boxSlide.running && !boxSlide.closing)
                y = view.height - height - 10 * view.scaleFactor
        }

        // A tap inside the box is not a tap on the modal background behind it.
        MouseArea {
            anchors.fill: parent
        }
        RepWishlistFooter {
            id: footer
            width: parent.width
            fullOrdering: rule.fullOrdering
            estimateText: Texts.orders_estimated_total
            priceNoteText: Texts.orders_total_messaging
            submitWishlistText: rule.fullOrdering ? Texts.sbr_btn_add_all_to_orders
                                                  : Texts.orders_submit
            continueText: Texts.orders_total_continue
            iAgreeToText: Texts.orders_agree_to_terms
            termsLinkLabelText: Texts.settings_edit_terms_condition
            privacyText: Texts.global_privacy
            // After the press has been handled: closing the box takes the button away.
            onSubmit: Qt.callLater(view.submitWishlist) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
            onContinueShopping: Qt.callLater(view.showBrochureList) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
        }
    }
    NumberAnimation {
        id: boxSlide
        property bool closing: false
        target: submitBox
        property: "y"
        duration: AnimationSpeed.scaled(500)
        easing.type: Easing.OutQuad
        onFinished: {
            if (closing)
                view.showApp()
            closing = false
        }
    }

    Component {
        id: emptyComponent
        EmptyWishlistContainer {}
    }
    Component {
        id: editComponent
        WishlistItemEditPopup {}
    }
    Component {
        id: confirmationComponent
        OrderSubmissionConfirmation {}
    }
}
