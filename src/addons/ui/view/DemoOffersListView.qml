pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers
import Bexa.Addons

// The demo items step as a list of the order's campaign's demo offers: a tap opens the single
// item pop-over or, for several items, the offers' variations pop-over in demo mode; each add
// they report shows the band and counts on the order (DemoItemsPresentationModel).
MobileView {
    id: view
    objectName: "demoOffersListView"
    screenName: "order_summary_demo_items"
    viewSection: "Orders"
    viewPageName: pm.pageName
    isMenuShow: false
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    // The device back key hands the summary what Back and Previous hand it.
    readonly property var popReturnObject: ({ bckFrmChkOut: true })
    readonly property alias offerList: offerList
    readonly property alias band: band
    readonly property alias controls: controls
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property var detailPopOver: null
    property bool pulling: false

    function openDetails(row) {
        const kind = pm.detailFor(row)
        if (kind === "")
            return
        dropPopOver()
        if (kind === "single") {
            detailPopOver = singleComponent.createObject(view, { orderType: pm.orderType })
        } else {
            detailPopOver = variationsComponent.createObject(view, {
                isDemoItem: true, overlayVisibilty: false, requiredQuantity: 1,
                variationHeader: Texts.dod_page_title })
        }
        if (!detailPopOver)
            return
        detailPopOver.showNotification.connect(view.showBand)
        detailPopOver.open("", "", 1, 1000)
        if (kind === "single") {
            detailPopOver.requiredQuantity = 1
            detailPopOver.demoDetail = row
        } else {
            detailPopOver.popData = { ordType: pm.orderType, product: row }
        }
    }

    function dropPopOver() {
        if (detailPopOver && detailPopOver.isOpen)
            detailPopOver.close(0)
        detailPopOver = null
    }

    function showBand() {
        band.show(pm.notificationShown())
    }

    onEntered: {
        pm.configure(view.navData || {})
        pm.activate()
    }
    onTearDown: band.remove()

    DemoItemsPresentationModel {
        id: pm
    }

    Component {
        id: singleComponent
        DemoOfferDetailView {}
    }
    Component {
        id: variationsComponent
        OfferDetailsVariationsPopOverView {}
    }

    BusListener {
        event: OfferEvents.SHOW_DEMO_ITEM_DETAIL
        onReceived: data => view.openDetails(data)
    }

    NotificationBand {
        id: band
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    AddOnHeader {
        id: header
        title: Texts.osr_add_demo_items
        stepLine: pm.stepCounter
        showSteps: pm.showSteps
        onBackTapped: pm.backTapped()
    }

    ManualProgressPie {
        objectName: "pullIndicator"
        z: 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: header.bottom
        anchors.topMargin: 5 * view.scaleFactor
        height: 50 * view.scaleFactor
        visible: view.pulling
        progress: pm.pullProgress
    }

    Flickable {
        id: outerArea
        objectName: "outerArea"
        anchors.top: header.bottom
        anchors.bottom: controls.top
        width: parent.width
        clip: true
        interactive: pm.emptyShown
        contentHeight: height
        // The content is exactly as high as the area; only a vertical flick lets it be pulled.
        flickableDirection: Flickable.VerticalFlick
        onContentYChanged: {
            if (pm.emptyShown)
                pm.outerScrolled(contentY)
        }

        BexaLabel {
            objectName: "emptyText"
            visible: pm.emptyShown
            anchors.centerIn: parent
            width: parent.width - 20 * view.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: Texts.dod_no_offers
        }

        BexaListView {
            id: offerList
            objectName: "demoOfferList"
            visible: pm.listShown
            width: outerArea.width
            height: outerArea.height
            clip: true
            model: pm.rows
            onDragStarted: view.pulling = count > 0
            onContentYChanged: {
                if (view.pulling)
                    pm.pullMoved(contentY - originY)
            }
            onDragEnded: {
                view.pulling = false
                pm.pullReleased()
            }
            delegate: DemoItemsRenderer {
                required property var modelData
                required property int index
                readonly property int rowIndex: index
                objectName: "demoOfferRow" + rowIndex
                record: modelData
                selected: offerList.currentIndex === rowIndex
                seeDetails: Texts.chk_offr_see_details
                txtCampaign: Texts.brochure_label_campaign
            }
        }
    }

    AddOnBottomControls {
        id: controls
        buttonShown: !pm.fromOutsideFlow
        buttonLabel: Texts.chk_continue
        onActionTapped: {
            band.remove()
            pm.continueTapped()
        }
        onPreviousTapped: pm.backTapped()
    }
}
