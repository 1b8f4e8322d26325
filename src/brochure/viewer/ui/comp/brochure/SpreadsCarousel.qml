import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf
import Bexa.Brochure.Viewer

// The panel at the foot of the viewer that slides up over the spreads: a strip of thumbnails,
// a slider tied to the strip's scroll position, the grid button and, where the market wants
// it, the bar that opens the brochure's extras. Hidden below the bottom edge while closed.
Item {
    id: carousel
    objectName: "spreadsCarousel"

    property real viewWidth: 0
    property real viewHeight: 0
    property int showExtrasGallery: 1
    property bool isProgressiveDownload: false
    property bool isFullView: true
    property var spreads: null
    property bool created: false
    property bool isOpen: false
    // Distance of the panel's bottom above the screen's bottom: -height while closed.
    property real bottomOffset: -height
    property bool barShown: false
    property real gridButtonBottom: 15 * s
    property bool syncing: false
    readonly property real distanceGap: 25 * s
    readonly property alias list: list
    readonly property alias slider: slider
    readonly property alias gridButton: gridButton
    readonly property alias extrasBar: extrasBar
    readonly property alias rule: rule
    readonly property alias sliding: slide.running
    readonly property real s: StyleSheet.scaleFactor
    property int selectedListIndex: list.selectedIndex
    // Right to left the strip starts at its right end and the slider at its right edge.
    readonly property bool mirrored: LayoutMirroring.enabled

    function createUserInterface(items, fullView, fullDownloadSize, campaignNumber, height, width) {
        viewHeight = height
        viewWidth = width
        spreads = items
        isFullView = fullView
        list.coverSource = items && items.count > 0 ? items.get(0).mediumImagePathLocal : ""
        list.size = fullDownloadSize === undefined ? "" : String(fullDownloadSize)
        list.campaignNum = campaignNumber === undefined ? "" : String(campaignNumber)
        list.miniWidth = rule.miniWidth(viewWidth)
        // Selected first, so the first cell shows its frame with its first picture.
        list.selectedIndex = 0
        list.dataProvider = items
        list.select(0)
        barShown = showExtrasGallery !== 0
        gridButtonBottom = rule.gridButtonBottom(barShown)
        created = true
    }

    function open(index) {
        setSelectedListIndex(index)
        slide.stop()
        slide.to = 0
        slide.start()
    }

    function close() {
        isOpen = false
        slide.stop()
        slide.to = -height
        slide.start()
    }

    function setSelectedListIndex(index) {
        list.select(index)
    }

    function onAppResize(height, width) {
        viewHeight = height
        viewWidth = width
        const landscape = width > height
        carousel.height = rule.panelHeight(showExtrasGallery, landscape)
        barShown = rule.barShown(showExtrasGallery, landscape)
        gridButtonBottom = rule.gridButtonBottom(barShown)
        list.miniWidth = rule.miniWidth(viewWidth)
        if (!isOpen && !slide.running)
            bottomOffset = -carousel.height
    }

    // In a mini view the cell is given the spread again; a full view's cell follows the shared
    // list by itself.
    function updateData(spread) {
        if (!created || !spread || isFullView)
            return
        const cell = list.cellAt(spread.sequenceIndex)
        if (cell)
            cell.show()
    }

    function destroyCarousel() {
        isOpen = false
        created = false
        slide.stop()
        list.dataProvider = null
        spreads = null
        rule.forget()
    }

    // The strip's scroll position counted from where it starts, and back.
    function readingScroll(contentX) {
        return mirrored ? Math.max(0, list.contentWidth - list.width) - contentX : contentX
    }

    function syncSlider() {
        if (!created)
            return
        syncing = true
        slider.value = rule.sliderValue(readingScroll(list.contentX), list.contentWidth, slider.to)
        syncing = false
    }

    width: parent ? parent.width : 0
    y: (parent ? parent.height : 0) - height - bottomOffset

    SpreadsCarouselRule {
        id: rule
        scaleFactor: carousel.s
    }

    NumberAnimation {
        id: slide
        target: carousel
        property: "bottomOffset"
        duration: AnimationSpeed.scaled(1000)
        easing.type: Easing.OutExpo
        // A closing slide ends below the edge at the height the panel has by then.
        onFinished: {
            carousel.isOpen = slide.to === 0
            if (!carousel.isOpen)
                carousel.bottomOffset = -carousel.height
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#F2F2F2"
    }

    // Touches on the panel stay on it.
    MouseArea {
        anchors.fill: parent
    }

    SpreadsCarouselList {
        id: list
        y: carousel.distanceGap
        width: carousel.width
        height: 100 * carousel.s
        fullView: carousel.isFullView
        rule: rule
        notFoundText: Texts.brochure_missing_image
        isProgressiveDownload: carousel.isProgressiveDownload
        onContentXChanged: carousel.syncSlider()

        ComponentListener {
            target: list
            event: BrochureEvents.PAGE_SELECTED
            onReceived: (data) => list.select(data.selectedIndex)
        }
    }

    HighlightTrackSlider {
        id: slider
        objectName: "carouselSlider"
        x: 10 * carousel.s
        y: 120 * carousel.s
        width: carousel.width - 20 * carousel.s
        from: 0
        to: Math.max(0, (carousel.spreads ? carousel.spreads.count : 0) - 1)
        stepSize: 0.1
        showDataTip: false
        accentColor: "#ED008C"
        onMoved: {
            if (!carousel.syncing)
                list.contentX = carousel.readingScroll(
                    rule.scrollPosition(value, list.contentWidth, to))
        }
    }

    Image {
        id: gridButton
        objectName: "gridButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: carousel.gridButtonBottom
        width: 40 * carousel.s
        height: 40 * carousel.s
        source: StyleSheet.image("gridButtonImage")

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8 * carousel.s
            onClicked: ComponentEvents.raise(carousel, BrochureEvents.SHOW_GRID_POP_UP)
        }
    }

    BrochureExtraOverlay {
        id: extrasBar
        objectName: "extrasBar"
        visible: carousel.barShown
        width: carousel.width
        height: 50 * carousel.s
        anchors.bottom: parent.bottom
        txtShowAllExtras: Texts.brochure_content_list_footer
    }
}
