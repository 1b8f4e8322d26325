import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Addons

// The demo items step as the order's campaign's demo brochures in the shelf's carousel (made by
// name, in its demo-list mode); a tapped brochure opens in the viewer's demo mode once its
// spreads are loaded (DemoItemsPresentationModel).
MobileView {
    id: view
    objectName: "demoBrochureListView"
    screenName: "demo_brochure_list"
    viewSection: "Orders"
    viewPageName: pm.pageName
    isMenuShow: false
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias carouselHolder: carouselHolder
    readonly property alias controls: controls
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url carouselUrl: "qrc:/qt/qml/Bexa/Brochure/Shelf/ui/comp/BrochureListContainer.qml"
    readonly property Item carousel: carouselHolder.item as Item

    function selectedIndex() {
        return carousel && carousel.campaignList ? carousel.campaignList.selectedIndex : -1 /* qmllint disable type */ // the carousel is loaded by its address, so this demonstration screen does not import the brochure feature
    }

    function fill() {
        if (!carousel)
            return
        carousel.dataProvider = pm.brochures
        carousel.totalNoOfBrochures = pm.brochures.length
        carousel.setIndex = pm.startIndex
        if (carousel.updateIndex)
            carousel.updateIndex()
    }

    onEntered: {
        pm.configure(view.navData || {})
        pm.activateBrochures()
    }

    DemoItemsPresentationModel {
        id: pm
        onBrochuresChanged: view.fill()
    }

    ComponentListener {
        target: view
        event: BrochureEvents.VIEW_BROCHURE
        onReceived: pm.brochureTapped(view.selectedIndex())
    }
    ComponentListener {
        target: view.carousel
        enabled: view.carousel !== null
        event: BrochureEvents.LOAD_BROCHURE_DATA
        onReceived: pm.brochureTapped(view.selectedIndex())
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
        showBag: false
        onBackTapped: pm.brochureBackTapped()
    }

    Loader {
        id: carouselHolder
        objectName: "carouselHolder"
        anchors.top: header.bottom
        width: parent.width
        height: Math.max(0, controls.y - y - 20 * view.scaleFactor)
        clip: true
        source: view.carouselUrl
        onLoaded: {
            item.isDemoBrochureList = true
            item.isRepresentative = 1
            view.fill()
        }
    }

    BexaLabel {
        objectName: "emptyText"
        visible: pm.emptyShown
        anchors.centerIn: carouselHolder
        width: parent.width - 20 * view.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: Texts.dod_no_brochures
    }

    AddOnBottomControls {
        id: controls
        buttonShown: !pm.fromOutsideFlow
        buttonLabel: Texts.chk_continue
        previousLabel: pm.fromOutsideFlow ? Texts.chk_back_to_summary : Texts.chk_previous_page
        onActionTapped: pm.brochureContinueTapped()
        onPreviousTapped: pm.brochureBackTapped()
    }
}
