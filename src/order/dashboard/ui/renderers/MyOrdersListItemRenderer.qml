import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Order.Dashboard

// A saved order in the multiple selection layout: select mark, titles, customer, deadline or
// expiry, price and availability over a delete area that a leftward swipe uncovers. The
// gesture is SwipeRowRule's; this is its look. Right to left rows mirror it, so the delete
// area lies at the left edge.
Item {
    id: row
    objectName: "myOrdersListItemRenderer"

    property var order: undefined
    property var config: ({})
    // The row's place in the list, as its delegate hands it.
    property int rowIndex: -1
    property var shown: ({})
    readonly property alias rule: rule
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool mirrored: LayoutMirroring.enabled
    property bool tapOnDisabledTicker: false

    signal tickTapped(int index)
    // A tap on the select mark of an order that cannot be ticked.
    signal lockedTickTapped(int index)

    function refresh() {
        if (order === undefined || order === null)
            return
        shown = SavedOrderRowText.rowOf(order, config, true)
        rule.ticked = order.isSelected === true
        rule.reset()
    }
    function closeOpenItem() {
        rule.closeOpenItem()
    }
    // Finger positions along the row's own direction.
    function along(x) {
        return mirrored ? width - x : x
    }

    onOrderChanged: refresh()
    onConfigChanged: refresh()
    Component.onCompleted: refresh()

    width: ListView.view ? ListView.view.width : 0
    height: lines.height + 20 * scaleFactor
    clip: true

    SwipeRowRule {
        id: rule
        deleteWidth: 80 * row.scaleFactor
        listState: MyOrdersListState
        onItemClick: ComponentEvents.raise(row, MyOrdersEvents.ITEM_CLICK, row.rowIndex)
        onCloseOthers: ComponentEvents.raise(row, MyOrdersEvents.CLOSE_ORDER, {currentItem: row.rowIndex})
        onUntick: row.tickTapped(row.rowIndex)
    }
    Binding {
        target: row.ListView.view
        property: "interactive"
        value: rule.listScrolls
        when: row.ListView.view !== null && (rule.tweenStarted || rule.isOpen)
        restoreMode: Binding.RestoreBindingOrValue
    }

    Rectangle {
        objectName: "deleteArea"
        anchors.right: parent.right
        width: rule.deleteWidth
        height: parent.height
        visible: rule.deleteShown
        color: "#F30129"
        Text {
            anchors.centerIn: parent
            color: "#FFFFFF"
            text: "\u2715"
        }
        MouseArea {
            objectName: "deleteButton"
            anchors.fill: parent
            onClicked: ComponentEvents.raise(row, MyOrdersEvents.ORDER_DELETED, row.rowIndex)
        }
    }

    Rectangle {
        id: content
        objectName: "content"
        width: row.width
        height: row.height
        x: row.mirrored ? -rule.x : rule.x
        color: "#FFFFFF"
        Behavior on x {
            enabled: rule.sliding
            NumberAnimation { duration: 200 }
        }

        // Anchored, not placed by x, so that right to left the mark and the lines follow the
        // mirrored pencil to the other side.
        Column {
            id: lines
            anchors.left: parent.left
            anchors.leftMargin: 50 * row.scaleFactor
            y: 10 * row.scaleFactor
            width: row.width - 90 * row.scaleFactor
            // Set, so that right to left a date or a name in Latin letters starts at the
            // reading edge too.
            Text {
                objectName: "title"
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                textFormat: Text.PlainText
                font.bold: true
                color: row.shown.red ? "#F30129" : "#000000"
                text: row.shown.title || ""
            }
            Text {
                objectName: "customerName"
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                visible: text !== ""
                textFormat: Text.PlainText
                text: row.shown.customerName || ""
            }
            Text {
                objectName: "deadline"
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: row.shown.red ? "#F30129" : "#000000"
                text: row.shown.deadline || ""
            }
            Text {
                objectName: "price"
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                visible: row.shown.priceShown === true
                textFormat: Text.PlainText
                text: row.shown.price || ""
            }
            Text {
                objectName: "availability"
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                visible: text !== ""
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                color: "#696969"
                textFormat: Text.PlainText
                text: row.shown.availability || ""
            }
        }
        Text {
            objectName: "pencil"
            anchors.right: parent.right
            anchors.rightMargin: 10 * row.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: "\u270E"
        }
        MouseArea {
            objectName: "contentArea"
            anchors.fill: parent
            preventStealing: rule.tweenStarted && !rule.listScrolls
            onPressed: (mouse) => {
                const onTicker = ticker.contains(mapToItem(ticker, mouse.x, mouse.y))
                row.tapOnDisabledTicker = onTicker && row.shown.tickerEnabled !== true
                rule.press(row.along(mapToItem(row, mouse.x, mouse.y).x))
            }
            onPositionChanged: (mouse) => {
                if (!containsMouse) {
                    rule.leave()
                    return
                }
                rule.move(row.along(mapToItem(row, mouse.x, mouse.y).x))
            }
            onReleased: (mouse) => {
                const onTicker = ticker.contains(mapToItem(ticker, mouse.x, mouse.y))
                if (onTicker && rule.dirX === "" && !rule.isOpen) {
                    if (row.tapOnDisabledTicker) {
                        row.tapOnDisabledTicker = false
                        row.lockedTickTapped(row.rowIndex)
                    } else {
                        row.tickTapped(row.rowIndex)
                    }
                }
                rule.release(onTicker)
            }
        }
        Rectangle {
            id: ticker
            objectName: "ticker"
            anchors.left: parent.left
            anchors.leftMargin: 10 * row.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 28 * row.scaleFactor
            height: width
            radius: width / 2
            opacity: row.shown.tickerEnabled === true ? 1 : 0.4
            color: row.order && row.order.isSelected ? "#2E7D32" : "#DDDDDD"
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#DDDDDD"
    }
}
