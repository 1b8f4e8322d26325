import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// The shopping bag of a user who is not a representative: the bag's lines, their edit and
// removal, the estimated total and the footer with the e-mail address and consent. Built half
// a second after activation; validation, totals and the sending are the presentation model's.
// The screen sends the bag from the footer's submit, makes the customer's profile first when
// the address is new, leads to the representative search, and ends on the confirmation panel
// (left through the menu only) or the failure screen.
MobileView {
    id: view
    objectName: "wishlistView"
    screenName: "wishlist"
    viewSection: "WishList"
    viewPageName: "Wishlist:Landing"
    isMenuShow: true
    isBackActive: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool shopWithMe: navData !== undefined && navData !== null
                                       && navData.shopWithMeFrom === "wishlist_shop_with_me"
    // What the device back key's pop hands the screen below.
    readonly property var popReturnObject: ({ reset: false })
    property real fullHeight: 0
    property bool activated: false
    property var header: null
    property var emptyPanel: null
    property var wishlistEditItemPopup: null
    property var selectedWishlistItem: null
    property bool isEmailModelContinue: false
    property var addCustomerPopOver: null
    property var confirmationPanel: null
    property bool confirmed: false
    property string titleText: Texts.wishlist_header
    readonly property var wishlistList: list
    readonly property var footer: footer

    function bagIsEmpty() {
        const bag = pm.wishlistCollection
        return !bag || bag.count === 0 /* qmllint disable type */ // the presentation model hands the wishlist's models over as QObject; the object behind has this member
    }

    function refreshTotal() {
        footer.totalPrice = pm.getTotalPrice
    }

    function build() {
        header = headerComponent.createObject(view, {
            width: view.width,
            y: actionBar.height,
            hasRep: pm.hasRep,
            repName: pm.repProfileVo && pm.repProfileVo.frstNm !== undefined
                     ? pm.repProfileVo.frstNm + " " + pm.repProfileVo.lastNm : "",
            txtSubmitWishlist: Texts.need_help_cust_no_rep_messaging
        })
        if (bagIsEmpty()) {
            showEmptyPanel()
            pm.hideBusyOverlay()
            return
        }
        footer.customerEmailAddress = pm.customerEmail
        list.model = pm.wishlistCollection
        footer.hasRep = pm.hasRep
        footer.showPrice = pm.showTotals === "1"
        refreshTotal()
        scroller.anchors.topMargin = header.height
        content.visible = true
        pm.validateItems()
    }

    function showEmptyPanel() {
        content.visible = false
        list.model = null
        if (emptyPanel)
            return
        emptyPanel = emptyComponent.createObject(scroller.contentItem, {
            width: scroller.width,
            height: scroller.height,
            messageText: Texts.wishlist_empty_wishlist_copy,
            browseText: Texts.orders_empty_wishlist_link,
            isRep: pm.isRep
        })
        if (header)
            scroller.anchors.topMargin = header.height
    }

    function editItem(data) {
        if (wishlistEditItemPopup)
            wishlistEditItemPopup.destroy()
        wishlistEditItemPopup = editComponent.createObject(view, {
            wishlistItemVO: data.VO,
            index: data.index,
            list: pm.wishlistCollection,
            isRep: pm.isRep,
            txtSave: Texts.settings_edit_save,
            txtCancel: Texts.settings_customer_cancel,
            txtPage: Texts.orders_details_abbr_p,
            txtQty: Texts.orders_details_qauntity,
            txtCampaign: Texts.brochure_label_campaign,
            txtItem: Texts.line_item_number,
            headerText: Texts.ei_page_title
        })
        wishlistEditItemPopup.open()
    }

    function updateItem(data) {
        pm.saveEditedLine(data.VO, viewPageName)
        list.updateCustomerRenderer(data.VO, data.index)
        refreshTotal()
        list.currentIndex = -1
    }

    function deleteItem(line) {
        selectedWishlistItem = line
        pm.confirmRemoval(line, viewPageName)
    }

    function addCustomer() {
        pm.hideBusyOverlay()
        if (pm.opensProfileFormDirectly()) {
            isEmailModelContinue = false
            showAddCustomerView()
            return
        }
        isEmailModelContinue = true
        pm.showNewEmailAlert()
    }

    function showAddCustomerView() {
        if (isEmailModelContinue)
            pm.trackNewEmailContinue(viewPageName)
        closeAddCustomerView()
        const component = Qt.createComponent(pm.screenUrl("AddCustomerPopOverView"))
        addCustomerPopOver = component.createObject(view, {
            isViewFromWishlist: true,
            customerNewEmail: footer.customerEmailAddress
        })
        if (addCustomerPopOver)
            addCustomerPopOver.open()
    }

    function closeAddCustomerView() {
        if (addCustomerPopOver)
            addCustomerPopOver.destroy()
        addCustomerPopOver = null
    }

    function onCancel() {
        footer.customerEmailAddress = pm.customerEmail
        footer.termsSelected = false
    }

    function showConfirmation(data) {
        const orderID = data && data.orderID !== undefined ? String(data.orderID) : ""
        titleText = Texts.wishlist_submit_confirm_header
        pm.hideBusyOverlay()
        if (header)
            header.destroyHeader()
        header = null
        if (emptyPanel)
            emptyPanel.destroyPanel()
        content.visible = false
        list.model = null
        scroller.anchors.topMargin = 0
        scroller.contentY = 0
        if (confirmationPanel)
            confirmationPanel.destroy()
        confirmationPanel = confirmationComponent.createObject(scroller.contentItem, {
            width: scroller.width,
            orderSubmitFailedMessage: orderID === "Failed" ? Texts.error_cust_on_submission : "",
            orderID: pm.confirmationOrderId(orderID),
            submitSuccessMessage: Texts.wishlist_submit_confirm_text,
            followUpMessage: Texts.wishlist_submit_confirm_subtext,
            repProfileVO: pm.repProfileVo,
            isRep: pm.isRep !== 0
        })
        confirmed = true
        isBackActive = false
        Bus.raise(GlobalEvents.UPDATE_MENU_INDEX, -1)
    }

    function keyboardChanged() {
        if (Qt.inputMethod.visible && Qt.inputMethod.keyboardRectangle.height > 0) /* qmllint disable type */ // Qt.inputMethod is the QInputMethod; Qt 6.4's type data gives it as QObject
            view.height = fullHeight - Qt.inputMethod.keyboardRectangle.height
        else
            restoreHeight()
    }

    function restoreHeight() {
        if (fullHeight > 0)
            view.height = fullHeight
    }

    Component.onCompleted: {
        if (bagIsEmpty())
            viewPageName = "Wishlist:CustomerEmptyWishlistLanding"
        viewData = { productData: pm.wishlistModel ? pm.wishlistModel.getProductIdsForWishlist() : "" } /* qmllint disable type */ // the presentation model hands the wishlist's models over as QObject; the object behind has this member
        closeKeyboardOnTap = pm.isIOS()
        pm.showBusy()
    }

    onEntered: {
        activated = true
        fullHeight = view.height
        buildDelay.start()
    }

    onTearDown: {
        activated = false
        buildDelay.stop()
        if (header)
            header.destroyHeader()
        if (emptyPanel)
            emptyPanel.destroyPanel()
        footer.destroyFooter()
        list.model = null
        if (wishlistEditItemPopup)
            wishlistEditItemPopup.destroy()
        wishlistEditItemPopup = null
        closeAddCustomerView()
    }

    WishlistViewPresentationModel {
        id: pm
        onLineRemoved: (row) => {
            view.refreshTotal()
            if (view.bagIsEmpty())
                view.showEmptyPanel()
        }
        onAddCustomerRequested: view.addCustomer()
        onAddCustomerFormRequested: view.showAddCustomerView()
        onProfileCancelled: view.onCancel()
    }

    SchedulerDelay {
        id: buildDelay
        interval: 500
        onTriggered: view.build()
    }

    BusListener {
        event: WishlistModelEvent.UPDATE_VIEW
        enabled: view.activated
        onReceived: (data) => {
            if (!data || data.VO === undefined)
                return
            list.updateCustomerRenderer(data.VO, data.index)
            pm.updateItemToDB(data.VO)
            view.refreshTotal()
        }
    }
    BusListener {
        event: WishlistModelEvent.ENABLE_SUBMIT
        enabled: view.activated
        onReceived: {
            if (footer.submitBtn.enabled && pm.blocksSubmit())
                footer.submitBtn.enabled = false
        }
    }
    BusListener {
        event: WishlistEvent.VALIDATE_WISHLIST
        enabled: view.activated
        onReceived: {
            if (view.bagIsEmpty())
                return
            pm.showBusy()
            pm.validateItems()
        }
    }
    BusListener {
        event: PopOverViewEvent.POP_OVERVIEW_DEACTIVATED
        enabled: view.activated
        onReceived: view.restoreHeight()
    }
    BusListener {
        event: WishlistModelEvent.SHOW_CONFIRMATION_SCREEN
        enabled: view.activated
        onReceived: (data) => view.showConfirmation(data)
    }
    BusListener {
        event: WishlistModelEvent.SHOW_FAIL_SCREEN
        enabled: view.activated
        onReceived: pm.showFailScreen()
    }
    BusListener {
        event: WishlistModelEvent.GET_REP_INFO_FAILED
        enabled: view.activated
        onReceived: pm.showRepRefusedAlert()
    }
    BusListener {
        event: WishlistModelEvent.VALIDATE_CUSTOMER_FAILED
        enabled: view.activated
        onReceived: pm.showNoRepFoundAlert()
    }
    BusListener {
        event: WishlistModelEvent.ADD_CUSTOMER_ON_REP_INFO_SUCCESS
        enabled: view.activated
        onReceived: view.addCustomer()
    }
    BusListener {
        event: WishlistModelEvent.UPDATE_CUSTOMER_EMAIL
        enabled: view.activated
        onReceived: footer.customerEmailAddress = pm.customerEmail
    }
    BusListener {
        event: ViewEvent.SHOW_REP_RESULTS_FROM_WISHLIST
        enabled: view.activated
        onReceived: (data) => pm.showRepResults(data ? data.list : [])
    }
    Connections {
        target: view.addCustomerPopOver
        function onPopOverViewEvent(type) {
            if (type === PopOverViewEvent.CANCEL.type)
                view.onCancel()
        }
    }
    Connections {
        target: view.header
        function onFindRep() { pm.findARep() }
    }
    ComponentListener {
        target: view.wishlistEditItemPopup
        enabled: view.wishlistEditItemPopup !== null
        event: WishlistEvent.UPDATE_WISHLIST_ITEM
        onReceived: (data) => view.updateItem(data)
    }
    Connections {
        target: Qt.inputMethod
        function onKeyboardRectangleChanged() { view.keyboardChanged() }
        function onVisibleChanged() { view.keyboardChanged() }
    }
    Connections {
        target: view.emptyPanel
        function onBrowseProducts() { pm.openBrochureList() }
    }

    Rectangle {
        anchors.fill: parent
        color: "#F4F4F4"
    }

    BexaFlickable {
        id: scroller
        objectName: "scroller"
        anchors.top: actionBar.bottom
        anchors.bottom: parent.bottom
        width: view.width
        contentHeight: view.confirmationPanel ? Math.max(height, view.confirmationPanel.height)
                       : content.visible ? content.height : height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            objectName: "contentGroup"
            width: scroller.width
            visible: false

            UserWishlist {
                id: list
                width: parent.width
                height: contentHeight
                interactive: false
                txtItem: Texts.line_item_number
                txtPage: Texts.wishlist_item_abbr_p
                txtCampaign: Texts.brochure_label_campaign
                txtQty: Texts.wishlist_item_detail_qauntity
                globalGreenText: Texts.global_pai_green_txt
                globalRedText: Texts.global_pai_red_txt
                globalGreyText: Texts.global_pai_grey_txt
                globalYellowText: Texts.global_pai_yellow_txt
                showPrice: pm.showPrice === "1"
                lineAt: (row) => pm.lineAt(row)
                delegate: CustomerWishlistItemRenderer {}
                onEditWishlistItem: (data) => view.editItem(data)
                onDeleteWishlistItem: (line) => view.deleteItem(line)
            }

            CustomerWishlistFooter {
                id: footer
                width: parent.width
                estimateText: Texts.wishlist_total_header
                priceNoteText: Texts.wishlist_item_detail_rep_messaging
                emailAddText: Texts.wishlist_new_email_address
                emailNoteText: Texts.wishlist_footer_note
                iAgreeToText: Texts.orders_agree_to_terms
                errorMessage: Texts.find_rep_try_another_wrong_address
                termsLinkLabelText: Texts.settings_edit_terms_condition
                privacyText: Texts.global_privacy
                submitWishlistText: Texts.wishlist_customer_submit_submit
                continueText: Texts.wishlist_item_detail_rep_continue
                onSubmitOmniture: pm.trackSubmitTap()
                onSubmit: {
                    view.restoreHeight()
                    pm.submitCustomerWishlist()
                }
                onCreateProfile: pm.createNewProfile()
                onContinueShopping: pm.openBrochureList()
            }
        }
    }

    Item {
        id: actionBar
        objectName: "actionBar"
        width: view.width
        height: 50 * view.scaleFactor

        Rectangle {
            anchors.fill: parent
            color: "#FFFFFF"
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * view.scaleFactor
            height: 40 * view.scaleFactor
            styleName: "backButton"
            visible: !view.confirmed
            Component.onCompleted: isRTL(true)
            // Acted on once the press has been taken in: the pop tears this button down.
            onDownChanged: {
                if (down)
                    Qt.callLater(pm.back, view.shopWithMe) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
            }
        }
        // Shown once the bag is confirmed, in the back icon's place.
        IconButton {
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.leftMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * view.scaleFactor
            height: 40 * view.scaleFactor
            styleName: "iconMenuButton"
            visible: view.confirmed
        }
        BexaLabel {
            objectName: "titleLabel"
            anchors.centerIn: parent
            styleName: "text18HelveticaBold"
            textFormat: Text.PlainText
            text: view.titleText
        }
    }

    Component {
        id: headerComponent
        CustomerWishlistHeader {}
    }
    Component {
        id: emptyComponent
        EmptyWishlistContainer {}
    }
    Component {
        id: confirmationComponent
        OrderSubmissionConfirmation {}
    }
    Component {
        id: editComponent
        WishlistItemEditPopup {}
    }
}
