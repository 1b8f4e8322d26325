import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// The offers that can be added to an order, in tabs by mode: from the menu, as a checkout
// step, or revisited from the order summary. The rules (OffersViewPM) pick the tabs and their
// lists; here: the header by mode, the tab bar, the list with its pull to refresh, the detail
// pop-overs, the added-to-order band and the bottom controls.
MobileView {
    id: view
    objectName: "offersView"
    screenName: "offers"
    viewSection: "Orders"
    viewPageName: pm.pageName
    // Known from the navigation data before the rules have read it.
    readonly property bool fromMenu: !!(navData && navData.navigationFromMenu)
    isMenuShow: fromMenu
    isBackActive: !fromMenu
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    // The device back key hands the summary what Back and Previous hand it.
    readonly property var popReturnObject: ({ bckFrmChkOut: true })
    readonly property alias offersPresentationModel: offersPm
    readonly property alias tabBar: tabBar
    readonly property alias offerList: offerList
    readonly property alias band: band
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property var detailPopOver: null
    property bool pulling: false

    function openDetails(offer) {
        const details = pm.detailsFor(offer)
        if (!details.view) /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            return
        dropPopOver()
        if (details.view === "OfferDetailsVariationsPopOverView") {
            detailPopOver = variationsComponent.createObject(view, {
                requiredQuantity: 1, variationHeader: Texts.chk_offr_page_title })
        } else {
            const component = details.view === "OfferDetailsBuySetPopOverView"
                    ? buySetComponent : productListComponent
            detailPopOver = component.createObject(view, { popData: details.data })
            if (details.dataProvider)
                detailPopOver.dataProvider = details.dataProvider
        }
        if (!detailPopOver)
            return
        detailPopOver.showNotification.connect(view.showBand)
        detailPopOver.open("", "", 1, 1000)
        if (details.view === "OfferDetailsVariationsPopOverView")
            detailPopOver.popData = details.data
    }

    function dropPopOver() {
        if (detailPopOver && detailPopOver.isOpen)
            detailPopOver.close(0)
        detailPopOver = null
    }

    function showBand() {
        band.show(pm.bandText())
        pm.itemsAdded()
    }

    // Entered once per instance, possibly before the children's onCompleted handlers.
    onEntered: {
        pm.configure(view.navData || {})
        pm.activate()
    }
    onTearDown: {
        band.remove()
    }

    OffersPresentationModel {
        id: offersPm
    }
    OffersViewPM {
        id: pm
        presentationModel: offersPm
        onSelectTab: index => tabBar.selectedIndex = index
    }

    Component {
        id: variationsComponent
        OfferDetailsVariationsPopOverView {}
    }
    Component {
        id: buySetComponent
        OfferDetailsBuySetPopOverView {}
    }
    Component {
        id: productListComponent
        OfferDetailsProductListView {}
    }

    BusListener {
        event: OfferEvents.SEE_DETAILS
        onReceived: data => view.openDetails(data)
    }

    NotificationBand {
        id: band
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "offersHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.chk_offr_list_page_title
        lblViewTitle.textFormat: Text.PlainText
        lblViewTitle.visible: !pm.showSteps

        Component.onCompleted: {
            menuButton.parent = navBar
            backButton.parent = navBar
            bag.parent = actionBar
            titles.parent = titleBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
            visible: pm.menuMode
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            visible: !pm.menuMode
            Component.onCompleted: isRTL(true)
            onDownChanged: {
                if (down)
                    pm.previousTapped()
            }
        }
        // The bag icon is the wishlist's, made by name.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            active: pm.menuMode
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            source: view.bagIconUrl
        }
        Column {
            id: titles
            visible: pm.showSteps
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            BexaLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "text16HelveticaBold"
                color: header.lblViewTitle.color
                textFormat: Text.PlainText
                text: Texts.chk_offr_list_page_title
            }
            BexaLabel {
                objectName: "stepCounter"
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "text12HelveticaNormal"
                color: header.lblViewTitle.color
                textFormat: Text.PlainText
                text: pm.stepCounter
            }
        }
    }

    TabBarSlider {
        id: tabBar
        objectName: "offersTabBar"
        anchors.top: header.bottom
        visible: pm.listShown
        dataProvider: pm.tabs
        onShowTabView: pm.tabAnnounced(tabBar.selectedIndex)
    }

    BexaLabel {
        id: instruction
        objectName: "instructionLabel"
        visible: pm.listShown
        anchors.top: tabBar.bottom
        anchors.topMargin: 10 * view.scaleFactor
        x: 10 * view.scaleFactor
        width: parent.width - 20 * view.scaleFactor
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        color: "#000000"
        text: Texts.chk_offr_list_page_header
    }
    Rectangle {
        id: separator
        objectName: "instructionLine"
        visible: pm.listShown
        anchors.top: instruction.bottom
        anchors.topMargin: 10 * view.scaleFactor
        width: parent.width
        height: 1
        color: "#CCCCCC"
    }

    ManualProgressPie {
        objectName: "pullIndicator"
        z: 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: separator.bottom
        anchors.topMargin: 5 * view.scaleFactor
        visible: view.pulling
        progress: pm.pullProgress
    }

    Flickable {
        id: outerArea
        objectName: "outerArea"
        anchors.top: separator.bottom
        anchors.bottom: bottomControls.top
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
            color: "#000000"
            text: Texts.so_no_offers
        }

        BexaListView {
            id: offerList
            objectName: "offerList"
            visible: !pm.emptyShown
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

            // The rows load this file's components and reach its ids across them. ComponentBehavior:
            // Bound would say so, but Qt 6.4's Loader refuses bound components.
            // qmllint disable unqualified
            delegate: Loader {
                id: offerRow
                required property var modelData
                required property int index
                readonly property int rowIndex: index
                objectName: "offerRow" + rowIndex
                width: offerList.width
                sourceComponent: pm.rowLayout === "instant" ? instantRow
                               : pm.rowLayout === "partial" ? partialRow : plainRow

                Component {
                    id: plainRow
                    OffersItemRenderer {
                        record: offerRow.modelData
                        seeDetails: Texts.chk_offr_see_details
                        txtCampaign: Texts.brochure_label_campaign
                    }
                }
                Component {
                    id: partialRow
                    PartQualOffrItemRenderer {
                        record: offerRow.modelData
                        seeDetails: Texts.chk_offr_see_details
                        txtCampaign: Texts.brochure_label_campaign
                        mustBuyText: Texts.chk_offr_forced_offer_lbl
                    }
                }
                Component {
                    id: instantRow
                    InstantOffersItemRenderer {
                        record: offerRow.modelData
                        seeDetails: Texts.chk_offr_see_details
                        txtCampaign: Texts.brochure_label_campaign
                        soldOut: Texts.io_ltdq_sold_out
                        limitedItems: Texts.io_ltdq_items_remaining
                        itemsRemaining: Texts.io_ltdq_items_remaining_msg
                        minutes: Texts.io_ltdt_time_mins
                        hours: Texts.io_ltdt_time_hrs
                        days: Texts.io_ltdt_time_days
                        offerEnds: Texts.io_ltdt_offer_ends
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    Column {
        id: bottomControls
        objectName: "bottomControls"
        anchors.bottom: parent.bottom
        width: parent.width
        topPadding: pm.menuMode ? 0 : 10 * view.scaleFactor
        bottomPadding: pm.menuMode ? 0 : 10 * view.scaleFactor
        spacing: 10 * view.scaleFactor

        StyleableButton {
            id: continueButton
            objectName: "continueButton"
            visible: pm.stepMode
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 20 * view.scaleFactor
            height: 40 * view.scaleFactor
            label: Texts.chk_continue
            onClicked: pm.continueTapped()
        }
        LinkButton {
            id: previousLink
            objectName: "previousLink"
            visible: !pm.menuMode
            anchors.horizontalCenter: parent.horizontalCenter
            themeColor: "black"
            iconType: "arrow_icon_previous"
            label: Texts.chk_previous_page
            Component.onCompleted: isRTL(true)
            onClicked: pm.previousTapped()
        }
        Rectangle {
            objectName: "endLine"
            visible: !pm.menuMode
            width: parent.width
            height: 1
            color: "#CCCCCC"
        }
    }
}
