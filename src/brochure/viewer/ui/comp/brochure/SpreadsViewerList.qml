pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Brochure.Viewer

// The pager's strip: a horizontal viewport over a window of page objects at their positions
// in the whole brochure (SpreadsPagerLogic). A released drag settles on a multiple of the view
// width; only user drags page the window. It sets no layout direction of its own: in a
// right-to-left market it runs as the app does, from the right, the cover at the right end and
// each next spread to the left of the one before, so a swipe to the right turns on. The pager
// counts positions from the strip's start either way; each page keeps its halves as printed.
Flickable { /* qmllint disable alias */ // the dataProvider alias is a RecordListModel, which is not in the modules' type data
    id: strip
    objectName: "spreadsViewerList"

    property alias dataProvider: logic.dataProvider
    property alias isProgressiveDownload: logic.isProgressiveDownload
    property int showBrochureLegalInfo: 1
    property real legalTimeout: 0
    property string campaignNum: ""
    property string size: ""
    property string coverSource: ""
    readonly property alias logic: logic
    readonly property alias indexInView: logic.indexInView
    // A released drag is gliding to its page.
    readonly property bool settling: settle.running
    // Right to left the pages lie leftwards from the view's right edge, into the margin at
    // the left, and the scroll position counts leftwards from 0.
    readonly property bool mirrored: LayoutMirroring.enabled
    // The scroll position counted from the strip's start, as the pager counts it.
    readonly property real position: toPosition(contentX)
    property var pageObjects: ({})
    property real dragStart: 0

    // A position counted from the start as the strip's own scroll position, and back.
    function toPosition(scroll) {
        return mirrored ? -scroll : scroll
    }

    // Where a page whose start is at x lies in the strip.
    function pageX(x, pageWidth) {
        return mirrored ? width - x - pageWidth : x
    }

    // The page object showing the item at index, if the window holds it.
    function pageAt(index) {
        for (const id in pageObjects) {
            if (pageObjects[id].itemIndex === index)
                return pageObjects[id]
        }
        return null
    }

    function changeLayout() {
        logic.changeLayout()
    }

    function setSelectedIndex(index) {
        logic.setSelectedIndex(index)
    }

    function updateView(index) {
        logic.updateView(index)
    }

    function destroyStrip() {
        settle.stop()
        logic.tearDown()
    }

    function settleDrag() {
        cancelFlick()
        settle.to = toPosition(logic.settleTarget(toPosition(contentX), dragStart,
                                                  logic.viewWidth, logic.contentWidth))
        settle.restart()
    }

    width: logic.viewWidth
    height: logic.viewHeight
    contentWidth: mirrored ? width : logic.contentWidth
    leftMargin: mirrored ? Math.max(0, logic.contentWidth - width) : 0
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: logic.horizontalScroll && logic.dataProvider !== null /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
    clip: true
    pressDelay: 0

    onDraggingChanged: {
        if (dragging) {
            settle.stop()
            dragStart = toPosition(contentX)
            logic.dragStarted()
            return
        }
        settleDrag()
    }
    // A release while the finger still moves starts a flick after the drag has ended, which
    // would carry the strip on past the page it glides to: the glide alone moves it.
    onFlickStarted: {
        cancelFlick()
        settle.restart()
    }
    onContentXChanged: logic.scrollChanged(toPosition(contentX))

    NumberAnimation {
        id: settle
        target: strip
        property: "contentX"
        duration: AnimationSpeed.scaled(250)
        easing.type: Easing.OutCubic
    }

    SpreadsPagerLogic {
        id: logic
        eventSource: strip
        onPageAdded: (pageId, index, x, width, position) => {
            const component = logic.mode === "landscape" ? landscapePage : portraitPage
            const page = component.createObject(strip.contentItem, {
                "itemIndex": index,
                "start": x,
                "width": width,
                "height": logic.viewHeight,
                "imageWidth": width,
                "imageHeight": logic.viewHeight,
                "campaignNum": strip.campaignNum,
                "size": strip.size,
                "coverSource": strip.coverSource,
                "showBrochureLegalInfo": strip.showBrochureLegalInfo
            })
            strip.pageObjects[pageId] = page
        }
        onPageDataChanged: (pageId) => {
            const page = strip.pageObjects[pageId]
            if (page)
                page.entry = logic.pageData(pageId)
        }
        onPageRemoved: (pageId) => {
            const page = strip.pageObjects[pageId]
            delete strip.pageObjects[pageId]
            if (!page)
                return
            page.destroyPage()
            page.destroy()
        }
        onScrollRequested: (position) => {
            settle.stop()
            strip.contentX = strip.toPosition(position)
        }
    }

    Component {
        id: portraitPage
        SpreadImagePortrait {
            id: portrait
            property int itemIndex: -1
            property real start: 0
            x: strip.pageX(portrait.start, portrait.width)
        }
    }

    Component {
        id: landscapePage
        SpreadImageLandscape {
            id: landscape
            property int itemIndex: -1
            property real start: 0
            x: strip.pageX(landscape.start, landscape.width)
        }
    }
}
