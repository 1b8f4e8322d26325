import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Brochure.Viewer

// The pager's strip: a horizontal viewport over a window of page objects at their positions
// in the whole brochure (SpreadsPagerLogic). A released drag settles on a multiple of the view
// width; only user drags page the window. It sets no layout direction of its own.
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
    property var pageObjects: ({})
    property real dragStart: 0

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
        settle.to = logic.settleTarget(contentX, dragStart, logic.viewWidth,
                                       contentWidth)
        settle.restart()
    }

    width: logic.viewWidth
    height: logic.viewHeight
    contentWidth: logic.contentWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: logic.horizontalScroll && logic.dataProvider !== null /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
    clip: true
    pressDelay: 0

    onDraggingChanged: {
        if (dragging) {
            settle.stop()
            dragStart = contentX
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
    onContentXChanged: logic.scrollChanged(contentX)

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
                "x": x,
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
            strip.contentX = position
        }
    }

    Component {
        id: portraitPage
        SpreadImagePortrait {
            property int itemIndex: -1
        }
    }

    Component {
        id: landscapePage
        SpreadImageLandscape {
            property int itemIndex: -1
        }
    }
}
