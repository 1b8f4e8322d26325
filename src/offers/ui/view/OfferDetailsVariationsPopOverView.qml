pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// The detail pop-over of an offer whose items are variations of one product. The opener sets
// requiredQuantity and variationHeader (a demo item also isDemoItem and overlayVisibilty),
// listens for showNotification, opens it and then sets popData {product, ordType, prodType,
// navigationFromMainMenu}. The add sequence (OfferVariationsFlow) decides what is sent and when
// the pop-over closes; here: the offer block, the rows, the overlays' slides and the room for
// the number pad.
PopOverView {
    id: view
    objectName: "offerDetailsVariationsPopOverView"
    screenName: "offer_variations"
    viewPageName: "Order Summary: Offers: Variations"
    viewSection: "Orders"

    property int requiredQuantity: 0
    property string variationHeader: ""
    property bool isDemoItem: false
    property bool overlayVisibilty: true
    readonly property alias flow: flow
    readonly property alias presentationModel: pm
    readonly property alias overlayHost: overlayHost
    readonly property alias customerHost: customerHost
    readonly property alias scroller: scroller
    readonly property alias addButton: addButton
    readonly property alias addMoreLink: addMoreLink
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 15 * scaleFactor
    readonly property var offer: popData && popData.product ? popData.product : ({})
    readonly property var offerItems: offer.offerItems || []
    readonly property var firstItem: offerItems.length > 0 ? offerItems[0] : ({})
    readonly property real normalHeight: AppConstants.appHeight - 130 * scaleFactor
    property bool completed: false
    property bool activated: false
    property bool tornDown: false
    property bool keypadShown: false
    // The row whose number pad opened last.
    property VariationsGroup keypadRow: null

    signal showNotification()

    function buildScreen() {
        if (!completed || !popData || flow.rows.length > 0)
            return
        flow.configure(popData)
        flow.addFirstRow(scroller.contentY)
    }

    function addMore() {
        if (!flow.addRow(scroller.contentY))
            return
        if (scroller.contentY > 0)
            scroller.contentY += 80 * scaleFactor
    }

    function keypadOpened() {
        const row = keypadRow
        keypadRow = null
        if (row && row.scrollPos > 0) {
            scroller.contentY = row.scrollPos + 150 * scaleFactor
            return
        }
        if (row)
            intoViewDelay.start()
    }

    function rowsIntoView() {
        const top = rowsBlock.y
        const bottom = top + rowsBlock.height
        if (top < scroller.contentY)
            scroller.contentY = top
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.max(0, Math.min(top, bottom - scroller.height))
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
        customerHost.destroyOverlay()
        flow.destroy()
        content.visible = false
    }

    onPopDataChanged: buildScreen()
    onTearDown: tearDownView()
    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            activated = true
    }
    Component.onCompleted: {
        completed = true
        buildScreen()
    }

    OffersPresentationModel {
        id: pm
    }

    OfferVariationsFlow {
        id: flow
        presentationModel: pm
        overlay: overlayHost.overlay ? overlayHost.overlay.choice : null
        customerOverlay: customerHost.overlay ? customerHost.overlay.choice : null
        requiredQuantity: view.requiredQuantity
        isDemoItem: view.isDemoItem
        overlayVisibilty: view.overlayVisibilty
        onOverlayRequested: overlayHost.slideUp()
        onCustomerOverlayRequested: customerHost.slideUp()
        onCustomerOverlayDismissed: customerHost.putAway()
        onFinished: notify => view.finish(notify)
        onRowAdded: row => rowModel.append(row)
        onRowRemoved: index => rowModel.remove(index)
    }

    ListModel {
        id: rowModel
    }

    OfferConfirmOverlayHost {
        id: overlayHost
        flow: flow
    }
    OfferCustomerOverlayHost {
        id: customerHost
        flow: flow
    }

    SchedulerDelay {
        id: intoViewDelay
        interval: 500
        onTriggered: view.rowsIntoView()
    }
    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_ACTIVATE
        onReceived: {
            view.keypadShown = true
            Qt.callLater(view.keypadOpened) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
        }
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
        headerText: view.variationHeader
        showActionButton: false
        onCancelButtonHandler: view.close(1)
    }

    Item {
        id: content
        objectName: "content"
        anchors.fill: parent

        BexaFlickable {
            id: scroller
            objectName: "scroller"
            y: 50 * view.scaleFactor
            width: parent.width
            height: view.normalHeight - (view.keypadShown ? 130 * view.scaleFactor : 0)
            contentHeight: block.height + 20 * view.scaleFactor
            clip: true

            Column {
                id: block
                x: view.margin
                width: scroller.width - 2 * view.margin
                spacing: 8 * view.scaleFactor
                topPadding: 10 * view.scaleFactor

                Row {
                    width: parent.width
                    spacing: 10 * view.scaleFactor
                    visible: view.activated

                    Item {
                        width: 80 * view.scaleFactor
                        height: 80 * view.scaleFactor
                        CachedImage {
                            id: offerPicture
                            objectName: "offerImage"
                            anchors.fill: parent
                            // A picture that cannot be loaded gives way to the placeholder.
                            visible: !!view.offer.offrSmImgPathTxt
                                     && status !== CachedImage.Error
                            source: view.offer.offrSmImgPathTxt || ""
                        }
                        GraphicBitmapImage {
                            objectName: "placeholderImage"
                            anchors.fill: parent
                            visible: !offerPicture.visible
                            style: "downloadPlaceHolderSmall"
                        }
                    }
                    Column {
                        width: parent.width - 90 * view.scaleFactor
                        spacing: 4 * view.scaleFactor
                        BexaLabel {
                            objectName: "offerTitle"
                            width: parent.width
                            styleName: "text16HelveticaBold"
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: view.offer.offrTitlTxt || ""
                        }
                        BexaLabel {
                            objectName: "itemNumber"
                            width: parent.width
                            styleName: "text12HelveticaNormal"
                            textFormat: Text.PlainText
                            text: Texts.line_item_number + MarketDigits.of(view.firstItem.lineNr || "")
                        }
                        BexaLabel {
                            objectName: "campaignLine"
                            visible: view.isDemoItem
                            width: parent.width
                            styleName: "text12HelveticaNormal"
                            textFormat: Text.PlainText
                            text: Texts.brochure_label_campaign
                                  + MarketDigits.of(String(view.firstItem.cmpgnNr || "") + "-"
                                                    + (view.firstItem.cmpgnYrNr || ""))
                        }
                        BexaLabel {
                            objectName: "priceLabel"
                            width: parent.width
                            styleName: "text14HelveticaBold"
                            textFormat: Text.PlainText
                            text: flow ? flow.priceText(view.firstItem.offrItemPrcAmt) : ""
                        }
                    }
                }
                BexaLabel {
                    objectName: "offerDescription"
                    visible: view.activated
                    width: parent.width
                    styleName: "text12HelveticaNormal"
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: view.offer.offrDescTxt || ""
                }

                Column {
                    id: rowsBlock
                    objectName: "rowsBlock"
                    width: parent.width
                    visible: view.activated

                    Repeater {
                        id: rowRepeater
                        model: rowModel
                        delegate: VariationsGroup {
                            id: group
                            required property string rowId
                            required property bool removable
                            required property real rowScroll
                            objectName: "variationRow"
                            width: rowsBlock.width
                            dataProvider: view.offerItems
                            prodLimit: flow ? String(flow.prodLimit) : ""
                            visibility: removable
                            scrollPos: rowScroll
                            identifier: rowId
                            onRemoveComp: flow.removeRow(group.identifier)
                            Component.onCompleted: {
                                flow.attachRow(group.identifier, group.rule)
                                group.quantityBox.keyboardActivate.connect(
                                    () => view.keypadRow = group)
                            }
                        }
                    }

                    BexaLabel {
                        id: addMoreLink
                        objectName: "addMoreLink"
                        width: parent.width
                        topPadding: 10 * view.scaleFactor
                        bottomPadding: 10 * view.scaleFactor
                        styleName: "text14HelveticaBold"
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        color: flow && flow.moreRowsAllowed ? "#ED008C" : "#C8C8C8"
                        text: !flow || flow.moreRowsAllowed ? Texts.chk_offr_dtl_add_more_lnk
                                                   : Texts.chk_offr_dtl_add_more_footer
                        MouseArea {
                            objectName: "addMoreArea"
                            anchors.fill: parent
                            enabled: flow ? flow.moreRowsAllowed : false
                            onClicked: view.addMore()
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "shadowStrip"
            visible: view.activated
            anchors.bottom: addButton.top
            anchors.bottomMargin: 10 * view.scaleFactor
            width: parent.width
            height: 4 * view.scaleFactor
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#33000000" }
            }
        }
        StyleableButton {
            id: addButton
            objectName: "addButton"
            visible: view.activated
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * view.scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * view.margin
            height: 40 * view.scaleFactor
            label: Texts.chk_btn_add_to_order
            enabled: flow ? flow.addEnabled : false
            onClicked: flow.addTapped()
        }
    }
}
