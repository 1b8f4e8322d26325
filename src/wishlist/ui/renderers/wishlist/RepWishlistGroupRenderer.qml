pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// One entry of a bag list whose entries are groups of lines (RepWishlistGroupEntry): a header
// band with the title and the expand/collapse icon, the group's lines in an inner list of
// representative rows while expanded, and the subtotal of its validated lines. The lines'
// requests go no further than the group, which relays them from itself with its own position
// as groupIndex. The subtotal is worked out again from the lines whenever a line has left the
// group or changed; a delete request alone leaves it, since the removal may still be declined.
Item {
    id: group
    objectName: "repWishlistGroupRenderer"

    required property int index
    readonly property string rowKind: "group"
    readonly property var owner: ListView.view
    readonly property alias groupList: groupList
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 10 * scaleFactor
    // What a line raises to have the other groups drop their selections.
    readonly property string updateGroupList: "updateGroupList"

    // Presets of the list's row factory.
    property string subtotalText: ""
    property bool showSubtotal: true
    property bool showCustomerField: true
    property bool fullOrdering: false

    property var entry: null
    property var subtotal: null
    property bool expanded: false
    readonly property real collapsedHeight: band.height
    readonly property real expandedHeight: band.height + groupList.height
                                           + (showSubtotal ? footerBand.height + margin : 0)

    width: owner ? owner.width : 0
    height: expanded ? expandedHeight : collapsedHeight

    function setData(record) {
        if (!record || !owner)
            return
        const copied = ["txtCurrency", "txtPage", "txtQty", "txtRemove", "txtSave", "txtTotal",
                        "showPrice", "txtCampaign", "txtItem", "globalGreyText", "globalGreenText",
                        "globalRedText", "globalYellowText"]
        for (const name of copied)
            groupList[name] = owner[name]
        if (record.dataprovider !== undefined) {
            entry = record
            groupList.model = record.dataprovider
        }
        if (record.category !== undefined)
            title.text = record.category
        updateSubtotal()
    }

    function updateSubtotal() {
        subtotal = entry ? entry.validatedTotal() : null
    }

    function showRecord() {
        const records = owner ? owner.model : null
        setData(records && records[index] !== undefined ? records[index] : null)
    }

    function adjustRowHeight() {
        expanded = !expanded
        groupList.currentIndex = -1
    }

    // The inner list's requests, while the group is expanded.
    function relay(key, data) {
        if (!expanded)
            return
        if (key === updateGroupList) {
            owner.clearOtherGroupSelections(index)
            return
        }
        data.groupIndex = index
        if (key.type === WishlistEvent.UPDATE_WISHLIST_ITEM.type && entry) {
            subtotal = entry.adjusted(subtotal, data.VO, data.oldPrice)
            entry.takeQuantity(data.index, data.VO)
        }
        ComponentEvents.raise(group, key, data)
    }

    Component.onCompleted: {
        showRecord()
        if (index === 0)
            expanded = true
    }
    onIndexChanged: showRecord()
    ListView.onReused: showRecord()

    Item {
        id: band
        objectName: "groupHeader"
        width: parent.width
        height: 44 * group.scaleFactor

        Rectangle {
            anchors.fill: parent
            color: "#EEEEEE"
        }
        BexaLabel {
            id: title
            objectName: "groupTitle"
            anchors.left: parent.left
            anchors.leftMargin: group.margin
            // Clear of the expand icon at the band's end, whichever shows.
            anchors.right: parent.right
            anchors.rightMargin: 2 * group.margin + 16 * group.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
            elide: Text.ElideRight
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
        }
        StyleableBitmapImage {
            objectName: "collapsedIcon"
            visible: !group.expanded
            anchors.right: parent.right
            anchors.rightMargin: group.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * group.scaleFactor
            height: 16 * group.scaleFactor
            styleName: "groupCollapseIcon"
        }
        StyleableBitmapImage {
            objectName: "expandedIcon"
            visible: group.expanded
            anchors.right: parent.right
            anchors.rightMargin: group.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 16 * group.scaleFactor
            height: 16 * group.scaleFactor
            styleName: "groupExpandIcon"
        }
        MouseArea {
            objectName: "groupHeaderTouch"
            anchors.fill: parent
            onClicked: group.adjustRowHeight()
        }
    }

    UserWishlist {
        id: groupList
        objectName: "groupList"
        anchors.top: band.bottom
        width: parent.width
        height: contentHeight
        visible: group.expanded
        interactive: false
        lineAt: (row) => group.entry ? group.entry.lineAt(row) : null
        requestHandler: (key, data) => group.relay(key, data)
        delegate: RepWishlistItemRenderer {
            showCustomerField: group.showCustomerField
            fullOrdering: group.fullOrdering
        }
    }

    Item {
        id: footerBand
        objectName: "groupFooter"
        visible: group.expanded && group.showSubtotal
        anchors.top: groupList.bottom
        anchors.topMargin: group.margin
        width: parent.width
        height: Math.max(subtotalLabel.height, subtotalAmount.height)

        BexaLabel {
            id: subtotalLabel
            objectName: "subtotalLabel"
            anchors.left: parent.left
            anchors.leftMargin: group.margin
            styleName: "text14HelveticaBold"
            text: group.subtotalText
        }
        BexaLabel {
            id: subtotalAmount
            objectName: "subtotalAmount"
            anchors.right: parent.right
            anchors.rightMargin: group.margin
            styleName: "text14HelveticaBold"
            text: (group.subtotal ? group.subtotal.text : WishlistLineFormat.currency(0)) + "*"
        }
    }
}
