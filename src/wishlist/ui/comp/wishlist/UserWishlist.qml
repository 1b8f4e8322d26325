import QtQuick
import Bexa.Shell
import Bexa.Controls

// The list of bag lines of both bag screens, with recycled rows: the screen gives the rows
// (its delegate), the texts they show and the price switch, and refreshes one row after its
// line changed. Rows ask the list for their line (lineAt) and report edit and remove requests
// through its signals.
BexaListView {
    id: list
    objectName: "userWishlist"

    property string txtItem: ""
    property string txtPage: ""
    property string txtCampaign: ""
    property string txtQty: ""
    property bool showPrice: false
    property string globalGreenText: ""
    property string globalYellowText: ""
    property string globalRedText: ""
    property string globalGreyText: ""
    // Copied by group rows into their inner lists.
    property string txtCurrency: ""
    property string txtSave: ""
    property string txtRemove: ""
    property string txtTotal: ""
    // The line (a held record) at a position; set by the screen.
    property var lineAt: function(row) { return null }
    // A group row's relay of its lines' requests (key, data); none sends them as they are.
    property var requestHandler: null

    signal editWishlistItem(var data)
    signal deleteWishlistItem(var line)

    reuseItems: true
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds

    function refreshRow(record, index, kind) {
        if (index < 0 || index >= count)
            return
        const row = itemAtIndex(index)
        if (!row || row.rowKind !== kind) /* qmllint disable type */ // the row is whichever renderer its kind chose; each of them declares rowKind
            return
        row.showRecord()
    }

    function updateCustomerRenderer(record, index) {
        refreshRow(record, index, "customer")
    }

    function updateRepItemRenderer(record, index) {
        refreshRow(record, index, "rep")
    }

    // ---- Rows that are groups of lines (their inner list is groupList) ----

    function groupRow(groupIndex) {
        const row = groupIndex >= 0 && groupIndex < count ? itemAtIndex(groupIndex) : null
        return row && row.rowKind === "group" ? row : null /* qmllint disable type */ // the row is whichever renderer its kind chose; each of them declares rowKind
    }

    function updateRepGroupRenderer(record, index, groupIndex) {
        const row = groupRow(groupIndex)
        if (!row)
            return
        row.groupList.updateRepItemRenderer(record, index)
        row.groupList.currentIndex = -1
        row.updateSubtotal()
    }

    function deleteItemInRepGroupRenderer(index, groupIndex) {
        const row = groupRow(groupIndex)
        if (!row || !row.entry)
            return
        row.entry.removeLineAt(index)
        row.updateSubtotal()
        if (row.entry.dataprovider.count > 0)
            return
        const groups = model.slice()
        groups.splice(groupIndex, 1)
        model = groups
    }

    function updateGroupRendererCustomer(data, index, groupIndex) {
        const row = groupRow(groupIndex)
        if (row)
            row.groupList.updateItemRendererCustomer(data, index)
    }

    function updateItemRendererCustomer(data, index) {
        const row = index >= 0 && index < count ? itemAtIndex(index) : null
        if (!row || row.rowKind !== "rep" || !data || !data.customerDetailsVO) /* qmllint disable type */ // the row is whichever renderer its kind chose; each of them declares rowKind
            return
        row.selectedCustomerName = data.customerDetailsVO.displayName
        row.customerVO = data.customerDetailsVO
        row.updateView()
    }

    // Every group row but the one at keptIndex drops its inner selection.
    function clearOtherGroupSelections(keptIndex) {
        for (let i = 0; i < count; ++i) {
            const row = groupRow(i)
            if (row && i !== keptIndex)
                row.groupList.currentIndex = -1
        }
    }
}
