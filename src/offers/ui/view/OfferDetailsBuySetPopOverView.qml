import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// The detail pop-over of a buy-set/get-set offer. The opener sets popData
// {navigationFromMainMenu, ordType, prodType, product} and listens for showNotification; the
// add sequence (OfferAddFlow) decides what is sent and when the pop-over closes. Here: the
// look, the switch between the sets, the overlay's slides and the list's room for the keypad.
PopOverView {
    id: view
    objectName: "offerDetailsBuySetPopOverView"
    screenName: "offer_buy_set"
    viewPageName: "Order Summary: Offers: Buy Set Offers"
    viewSection: "Orders"

    readonly property alias flow: flow
    readonly property alias presentationModel: pm
    readonly property alias overlayHost: overlayHost
    readonly property alias itemList: itemList
    readonly property alias buySwitch: buySwitch
    readonly property alias addButton: addStrip.addButton
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property var offer: popData && popData.product ? popData.product : ({})
    property bool activated: false
    property bool showsBuySet: true
    property bool tornDown: false
    // The row whose keypad opened last, and where it lay in the list.
    property int selectedRow: -1
    property real touchY: 0
    property bool keypadShown: false

    signal showNotification()

    function showContent() {
        if (activated)
            return
        activated = true
        flow.showBuySet()
        buySwitch.isYesSelected = true
    }

    function sideChosen() {
        if (buySwitch.isYesSelected)
            showsBuySet = true
        else if (buySwitch.isNoSelected)
            showsBuySet = false
    }

    function rowKeypadOpened(row) {
        selectedRow = row.rowIndex
        touchY = row.mapToItem(itemList, 0, row.height / 2).y
    }

    // Lower third 140, middle third 60, the first row 20, upper third nothing.
    function keypadOpened() {
        keypadShown = true
        const full = itemList.fullHeight
        let by = 0
        if (selectedRow === 0)
            by = 20
        else if (touchY >= 2 * full / 3)
            by = 140
        else if (touchY >= full / 3)
            by = 60
        itemList.contentY += by * scaleFactor
    }

    function finish(notify) {
        view.close(1)
        if (notify)
            view.showNotification()
    }

    function tearDownView() {
        if (tornDown)
            return
        tornDown = true
        buySwitch.enabled = false
        overlayHost.destroyOverlay()
        flow.destroy()
        content.visible = false
    }

    onPopDataChanged: flow.configure(popData || {})
    onTearDown: tearDownView()
    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            showContent()
    }
    Component.onCompleted: flow.configure(popData || {})

    OffersPresentationModel {
        id: pm
    }

    OfferAddFlow {
        id: flow
        presentationModel: pm
        overlay: overlayHost.overlay ? overlayHost.overlay.choice : null
        viewPageName: view.viewPageName
        onOverlayRequested: overlayHost.slideUp()
        onFinished: notify => view.finish(notify)
    }

    OfferConfirmOverlayHost {
        id: overlayHost
        flow: flow
    }

    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_ACTIVATE
        onReceived: Qt.callLater(view.keypadOpened) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }
    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_DEACTIVATE
        onReceived: view.keypadShown = false
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: Texts.chk_offr_page_title
        showActionButton: false
        onCancelButtonHandler: view.close(1)
    }

    Item {
        id: content
        objectName: "content"
        visible: view.activated
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BexaLabel {
            id: title
            objectName: "offerTitle"
            x: 10 * view.scaleFactor
            y: 10 * view.scaleFactor
            width: parent.width - 20 * view.scaleFactor
            horizontalAlignment: Text.AlignLeft
            styleName: "text16HelveticaBold"
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: view.offer.offrTitlTxt || ""
        }

        MobileButtonToggle {
            id: buySwitch
            objectName: "buySetSwitch"
            anchors.top: title.bottom
            anchors.topMargin: 10 * view.scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 20 * view.scaleFactor
            height: 34 * view.scaleFactor
            yesButtonLabel: Texts.chk_offr_dtl_buy_set
            noButtonLabel: Texts.chk_offr_dtl_get_set
            onChange: view.sideChosen()
        }

        BexaListView {
            id: itemList
            objectName: "itemList"
            readonly property real fullHeight: addStrip.y - y
            anchors.top: buySwitch.bottom
            anchors.topMargin: 10 * view.scaleFactor
            width: parent.width
            height: fullHeight - (view.keypadShown ? 150 * view.scaleFactor : 0)
            clip: true
            model: !flow ? [] : view.showsBuySet ? flow.buyEntries : flow.getEntries
            delegate: OfferDetailsBuySetItemRenderer {
                required property var modelData
                required property int index
                readonly property int rowIndex: index
                entry: modelData
                flow: view.flow /* qmllint disable unqualified */ // an id of this file; under ComponentBehavior: Bound a row's binding meets view.flow as null and the pop-over breaks
                maxQtyErrorText: Texts.chk_offr_max_qty
                productQuantity: Texts.brochure_product_list_quantity
                maxQnty: view.flow.prodLimit /* qmllint disable unqualified */ // an id of this file; under ComponentBehavior: Bound a row's binding meets view.flow as null and the pop-over breaks
                brochureCampgain: Texts.brochure_label_campaign
                onKeypadOpened: row => view.rowKeypadOpened(row)
            }
        }

        OfferDetailAddStrip {
            id: addStrip
            anchors.bottom: parent.bottom
            width: parent.width
            flow: flow
        }
    }
}
