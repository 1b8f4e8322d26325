import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// The detail pop-over of an offer shown as a list of its products. The opener sets popData
// {navigationFromMainMenu, ordType, prodType, offerTitle, sectionId}, then dataProvider (the
// offer's items), and listens for showNotification; the add sequence (OfferAddFlow) decides
// what is sent and when the pop-over closes. Here: the look, the overlay's slides and the
// list's room for the keypad.
PopOverView {
    id: view
    objectName: "offerDetailsProductListView"
    screenName: "offer_product_list"
    viewPageName: "Order Summary: Offers: Product List"
    viewSection: "Orders"

    property var dataProvider
    readonly property alias flow: flow
    readonly property alias presentationModel: pm
    readonly property alias overlayHost: overlayHost
    readonly property alias itemList: itemList
    readonly property alias addButton: addStrip.addButton
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property bool activated: false
    property bool tornDown: false
    property int selectedRow: -1
    property bool keypadShown: false

    signal showNotification()

    function showContent() {
        if (activated || !dataProvider || dataProvider.length === 0)
            return
        activated = true
        flow.setItems(dataProvider, false)
    }

    function keypadOpened() {
        keypadShown = true
        if (selectedRow !== 0)
            itemList.contentY += 120 * scaleFactor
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
            text: view.popData && view.popData.offerTitle ? view.popData.offerTitle : ""
        }
        LineComp {
            id: titleLine
            anchors.top: title.bottom
            anchors.topMargin: 10 * view.scaleFactor
            width: parent.width
            height: 1
        }

        BexaListView {
            id: itemList
            objectName: "itemList"
            readonly property real fullHeight: addStrip.y - y
            anchors.top: titleLine.bottom
            width: parent.width
            height: fullHeight - (view.keypadShown ? 140 * view.scaleFactor : 0)
            clip: true
            model: flow ? flow.entries : []
            delegate: OfferProductListItemRenderer {
                required property var modelData
                required property int index
                entry: modelData
                flow: view.flow /* qmllint disable unqualified */ // an id of this file; under ComponentBehavior: Bound a row's binding meets view.flow as null and the pop-over breaks
                maxQtyErrorText: Texts.chk_offr_max_qty
                productQuantity: Texts.brochure_product_list_quantity
                maxQnty: view.flow.prodLimit /* qmllint disable unqualified */ // an id of this file; under ComponentBehavior: Bound a row's binding meets view.flow as null and the pop-over breaks
                onKeypadOpened: view.selectedRow = index /* qmllint disable unqualified */ // an id of this file; under ComponentBehavior: Bound a row's binding meets view.flow as null and the pop-over breaks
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
