pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Brochure.Viewer

// The carousel's strip of thumbnails: one horizontal row of cells with gaps of 25 units, a
// single selection, scrolled only sideways: a full view page by page of its width, a mini view
// freely. Every cell is built, each showing the small image alone.
Flickable {
    id: list
    objectName: "spreadsCarouselList"

    property var dataProvider: null
    property bool fullView: true
    property int selectedIndex: -1
    property var rule: null
    property string notFoundText: ""
    property bool isProgressiveDownload: false
    property string coverSource: ""
    property string size: ""
    property real miniWidth: 0
    property string campaignNum: ""
    readonly property real s: StyleSheet.scaleFactor
    readonly property alias cells: cells
    // A released drag is gliding to its page.
    readonly property bool settling: pageSettle.running
    property real dragStart: 0

    function cellAt(index) {
        return cells.itemAt(index)
    }

    // Scrolls the least that shows the cell whole.
    function reveal(index) {
        const cell = cellAt(index)
        if (!cell)
            return
        const maxX = Math.max(0, contentWidth - width)
        if (cell.x < contentX)
            contentX = Math.min(cell.x, maxX)
        else if (cell.x + cell.width > contentX + width)
            contentX = Math.min(cell.x + cell.width - width, maxX)
    }

    function select(index) {
        selectedIndex = index
        reveal(index)
    }

    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: row.width
    contentHeight: height
    clip: true

    onDraggingChanged: {
        if (!fullView || !rule)
            return
        if (dragging) {
            pageSettle.stop()
            dragStart = contentX
            return
        }
        cancelFlick()
        pageSettle.to = rule.pageTarget(contentX, dragStart, width, contentWidth)
        pageSettle.restart()
    }

    NumberAnimation {
        id: pageSettle
        target: list
        property: "contentX"
        duration: AnimationSpeed.scaled(250)
        easing.type: Easing.OutCubic
    }

    Row {
        id: row
        // A strip shorter than the list starts at the reading edge: right to left, the right.
        x: LayoutMirroring.enabled ? Math.max(0, list.width - width) : 0
        spacing: 25 * list.s
        height: list.height

        Repeater {
            id: cells
            model: list.dataProvider
            delegate: list.fullView ? fullCell : miniCell
        }
    }

    Component {
        id: fullCell
        SpreadsCarouselListRenderer {
            required property int index
            required property var model
            rule: list.rule
            spreadType: model.spreadType
            isSmallDownloaded: model.isSmallDownloaded
            smallImagePathLocal: model.smallImagePathLocal
            sequenceIndex: model.sequenceIndex
            selected: index === list.selectedIndex
            notFoundText: list.notFoundText
            isProgressiveDownload: list.isProgressiveDownload
        }
    }

    Component {
        id: miniCell
        SpreadsCarouselMiniListRenderer {
            required property int index
            required property var model
            rule: list.rule
            spreadType: model.spreadType
            isSmallDownloaded: model.isSmallDownloaded
            smallImagePathLocal: model.smallImagePathLocal
            sequenceIndex: model.sequenceIndex
            selected: index === list.selectedIndex
            notFoundText: list.notFoundText
            coverSource: list.coverSource
            size: list.size
            miniWidth: list.miniWidth
            campaignNum: list.campaignNum
        }
    }
}
