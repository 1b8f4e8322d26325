pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Brochure.Shelf

// The horizontal row of brochure covers. Every brochure keeps its own row while the list shows
// it (no recycling), so rows are reached by index; tiles are 70 % of the width and the nearest
// one snaps to the centre when a swipe ends.
Flickable {
    id: coverList
    objectName: "brochureList"

    property var dataProvider: []
    property int selectedIndex: -1
    // The selected row's brochure, as the row holds it.
    property var selectedItem: null
    property string txtOf: ""
    property string txtDownloading: ""
    property string txtWaiting: ""
    property string txtView: ""
    property string txtCancel: ""
    readonly property real tileWidth: width * 0.7
    readonly property real gap: CoverRowRules.tileGap(width, tileWidth, height,
                                                      CoverRowRules.spreadRatio())
    readonly property real pitch: tileWidth + gap
    readonly property alias rows: repeater
    // The brochure selected when the finger went down: one swipe moves at most one from it.
    property int swipeFrom: -1

    // The list's selection-change event.
    signal change()
    // The finger left the list after a touch scroll.
    signal swipeEnded()

    function rowAt(index) {
        return index >= 0 && index < repeater.count ? repeater.itemAt(index) : null
    }

    function select(index) {
        if (index < 0 || index >= dataProvider.length)
            return
        selectedIndex = index
        selectedItem = rowAt(index) ? rowAt(index).brochure : dataProvider[index]
        change()
    }

    function refreshRow(index, brochure) {
        const row = rowAt(index)
        if (!row)
            return
        row.setData(brochure)
        if (index === selectedIndex)
            selectedItem = brochure
    }

    // The place of a row from the left: right to left, the row lays the first brochure out at
    // its right end. The same turn maps a place back to its row.
    function slotOf(index) {
        return coverList.LayoutMirroring.enabled ? dataProvider.length - 1 - index : index
    }

    // The places from the left whose tiles are in view, in order.
    function slotsInView() {
        const shown = []
        for (let i = 0; i < repeater.count; ++i) {
            const left = content.x + i * pitch - contentX
            if (left + tileWidth > 0 && left < width)
                shown.push(i)
        }
        return shown
    }

    function getItemInView() {
        return slotOf(CoverRowRules.getItemInView(slotsInView(), dataProvider.length,
                                                  contentX > 0))
    }

    // The brochure a swipe ends on: the one nearest the middle once the row has stopped, but
    // never past the next one (the rule of the rows in view leans on the left one of two, so a
    // swipe to the next brochure could stay, and a fast swipe's glide could pass one).
    function itemAfterSwipe() {
        if (swipeFrom < 0)
            return getItemInView()
        const slot = Math.max(0, Math.min(dataProvider.length - 1, Math.round(contentX / pitch)))
        return Math.max(swipeFrom - 1, Math.min(swipeFrom + 1, slotOf(slot)))
    }

    function animateList(index) {
        for (let i = 0; i < repeater.count; ++i)
            repeater.itemAt(i).isItemInView = i === index
    }

    function scrollTo(index) {
        contentX = Math.max(0, slotOf(Math.min(index, dataProvider.length - 1)) * pitch)
    }

    clip: false
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: Math.max(0, dataProvider.length - 1) * pitch + width
    contentHeight: height
    onMovementEnded: swipeEnded()
    onMovementStarted: swipeFrom = selectedIndex

    Row {
        id: content
        // The first and last tiles can reach the centre.
        x: (coverList.width - coverList.tileWidth) / 2
        height: coverList.height
        spacing: coverList.gap

        Repeater {
            id: repeater
            model: coverList.dataProvider.length

            CampaignListItemRenderer {
                width: coverList.tileWidth
                height: coverList.height
                list: coverList
                brochure: coverList.dataProvider[index]
            }
        }
    }
}
