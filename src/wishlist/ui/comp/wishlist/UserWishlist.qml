import QtQuick
import Bexa.Shell

// The list of bag lines of both bag screens, with recycled rows: the screen gives the rows
// (its delegate), the texts they show and the price switch, and refreshes one row after its
// line changed. Rows ask the list for their line (lineAt) and report edit and remove requests
// through its signals.
ListView {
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

    signal editWishlistItem(var data)
    signal deleteWishlistItem(var line)

    reuseItems: true
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds

    function refreshRow(record, index, kind) {
        if (index < 0 || index >= count)
            return
        const row = itemAtIndex(index)
        if (!row || row.rowKind !== kind)
            return
        row.showRecord()
    }

    function updateCustomerRenderer(record, index) {
        refreshRow(record, index, "customer")
    }

    function updateRepItemRenderer(record, index) {
        refreshRow(record, index, "rep")
    }
}
