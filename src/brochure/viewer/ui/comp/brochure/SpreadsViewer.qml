import QtQuick
import Bexa.Core
import Bexa.Brochure.Viewer

// The spread pager the viewer screen talks to; it holds the strip (smartCarousel). The start
// index alone decides the first layout; the full-view and reset flags, the stored orientation
// and scroll position are accepted and have no effect.
Item {
    id: viewer
    objectName: "spreadsViewer"

    property bool isProgressiveDownload: false
    property int showBrochureLegalInfo: 1
    property real legalTimeout: 0
    property var spreads: null
    property string fullDownloadSize: ""
    property string campaignNumber: ""
    property bool created: false
    readonly property alias smartCarousel: strip
    readonly property int selectedIndex: strip.indexInView
    readonly property real scrollPosition: strip.position

    function coverOf(spreads) {
        const first = spreads && spreads.count > 0 ? spreads.get(0) : null
        return first ? first.mediumImagePathLocal : ""
    }

    function createUserInterface(items, isFullView, downloadSize, campaign, viewHeight,
                                 viewWidth, reset, storedOrientationMode,
                                 storedHorizontalPosition, startIndex) {
        spreads = items
        fullDownloadSize = downloadSize === undefined ? "" : String(downloadSize)
        campaignNumber = campaign === undefined ? "" : String(campaign)
        strip.showBrochureLegalInfo = showBrochureLegalInfo
        strip.isProgressiveDownload = isProgressiveDownload
        strip.legalTimeout = legalTimeout
        strip.size = fullDownloadSize
        strip.campaignNum = campaignNumber
        strip.coverSource = coverOf(items)
        strip.dataProvider = items
        strip.x = 0
        strip.y = 0
        created = true
        strip.logic.open(startIndex, viewWidth, viewHeight)
    }

    function onAppResize(viewHeight, viewWidth) {
        if (!created)
            return
        strip.coverSource = coverOf(spreads)
        strip.size = fullDownloadSize
        strip.campaignNum = campaignNumber
        strip.logic.resize(viewWidth, viewHeight)
    }

    // A jump to the item at index, as a pick in the carousel or the grid asks.
    function setSelectedListIndex(index) {
        if (created)
            strip.setSelectedIndex(index)
    }

    // A spread record (its fields) replacing the item at its sequenceIndex.
    function updateData(spread) {
        if (created && spread)
            strip.logic.updateData(spread)
    }

    function destroyViewer() {
        created = false
        strip.destroyStrip()
        spreads = null
    }

    width: strip.width
    height: strip.height

    SpreadsViewerList {
        id: strip
    }
}
