import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// The brochure landing screen: the carousel of the current brochures, built from the brochure
// model on the first activation and again on every list refresh. It hands the carousel's
// download, cancel, view and delete requests to its model and follows the progress on the rows.
MobileView {
    id: view
    objectName: "brochureListView"
    screenName: "brochure"
    viewPageName: "Brochure:BrochureLanding"
    viewSection: "Brochures"
    isMenuShow: true
    viewData: pm.viewData

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property var carousel: null
    property bool activated: false
    property int requestedNumber: -1
    property int requestedYear: -1
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"

    function selectedIndex() {
        return carousel ? carousel.campaignList.selectedIndex : -1
    }

    function buildCarousel() {
        const settings = pm.carouselSettings
        const index = pm.indexToSelect(requestedNumber, requestedYear)
        const properties = Object.assign({}, settings, {
            width: content.width,
            height: content.height,
            setIndex: index
        })
        carousel = carouselComponent.createObject(content, properties)
        if (pm.holdsBrochures()) {
            carousel.dataProvider = pm.carouselBrochures()
            carousel.setIndex = index
            carousel.updateIndex()
            pm.announceStart()
        } else {
            pm.awaitFirstLoad()
        }
        if (pm.holdsBrochures())
            pm.trackPageLoad(index)
    }

    function refresh() {
        if (!activated)
            return
        if (carousel) {
            // Off the screen at once; the item itself goes later.
            carousel.dispose()
            carousel.visible = false
            carousel.parent = null
            carousel.destroy()
            carousel = null
        }
        buildCarousel()
        const built = carousel
        Qt.callLater(() => {
            if (built === carousel && carousel)
                carousel.updateIndex()
        })
    }

    function deleteSelected() {
        const index = selectedIndex()
        if (index < 0)
            return
        pm.deleteAndReset(index)
        const brochure = pm.brochureAt(index)
        // The row gets its brochure back, without the downloaded mark.
        carousel.refreshRow(index, brochure)
        carousel.visibilityDownloadRemoveButton(brochure)
    }

    Component.onCompleted: {
        const info = navData && navData.campaignInfo ? navData.campaignInfo : null
        if (info) {
            requestedNumber = Number(info.campaignNumber)
            requestedYear = Number(info.campaignYear)
        } else {
            pm.resetOrderTypeIndex()
        }
    }

    onEntered: {
        pm.raiseMenuIndex()
        activated = true
        if (!carousel)
            buildCarousel()
    }

    onTearDown: {
        activated = false
        if (carousel)
            carousel.dispose()
    }

    BrochureListViewPM {
        id: pm
        onRefreshRequested: view.refresh()
        onDeleteRequested: view.deleteSelected()
        onRowProgress: (index, brochure, full) => {
            if (view.carousel)
                view.carousel.updateProgressBar(index, brochure, full)
        }
        onRowCancelled: (index, brochure) => {
            if (view.carousel)
                view.carousel.disposeProgressBar(index, brochure)
        }
        onRowDataLoaded: (index, brochure) => {
            if (view.carousel)
                view.carousel.updateListRenderer(index, brochure)
        }
        // A vanity name made after the vanity alert shares without a rebuild of the carousel.
        onVanityNameChanged: {
            if (view.carousel)
                view.carousel.vanityName = vanityName
        }
    }

    Component {
        id: carouselComponent
        BrochureListContainer {}
    }

    // The carousel's requests, heard on the screen from its activation to its teardown.
    ComponentListener {
        target: view
        enabled: view.activated
        event: BrochureEvents.DOWNLOAD_BROCHURE_FULL
        onReceived: (data) => {
            const index = view.selectedIndex()
            const all = data !== null && typeof data === "object"
                        && data.isDownloadAllFullBrochure === true
            pm.initiateFullDownload(index, all)
            view.carousel.updateProgressBar(index, pm.brochureAt(index), true)
            pm.trackClick("FullSize", index)
        }
    }
    ComponentListener {
        target: view
        enabled: view.activated
        event: BrochureEvents.DOWNLOAD_BROCHURE_MINI
        onReceived: {
            const index = view.selectedIndex()
            pm.initiateMiniDownload(index)
            pm.trackClick("SmallSize", index)
        }
    }
    ComponentListener {
        target: view
        enabled: view.activated
        event: BrochureEvents.VIEW_BROCHURE
        onReceived: (data, fields) => pm.openBrochure(view.selectedIndex(), data,
                                                      fields.isMini === true)
    }
    ComponentListener {
        target: view
        enabled: view.activated
        event: BrochureEvents.CANCEL_DOWNLOAD
        onReceived: (data) => {
            // The row whose Cancel was tapped, which is the selected one in every normal case.
            const index = typeof data === "number" ? data : view.selectedIndex()
            if (pm.isOnline())
                pm.trackClick("Cancel", index)
            pm.cancelBrochureDownload(index)
        }
    }
    ComponentListener {
        target: view.carousel
        enabled: view.carousel !== null
        event: BrochureEvents.LOAD_BROCHURE_DATA
        onReceived: pm.loadBrochureDataFor(view.selectedIndex())
    }

    Item {
        id: header
        objectName: "actionBar"
        width: view.width
        height: 50 * view.scaleFactor

        // The shell makes this its menu button: a tap slides the menu out.
        IconButton {
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.leftMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconMenuButton"
        }

        // The bag icon is the wishlist's; it is made by name, a blank place until it exists.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            anchors.right: parent.right
            anchors.rightMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            source: view.bagIconUrl
        }
    }

    Item {
        id: content
        objectName: "carouselHolder"
        y: header.height
        width: view.width
        height: view.height - header.height
        clip: true
    }
}
