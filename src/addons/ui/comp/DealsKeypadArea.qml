import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Addons

// The room a deal pop-over's scrolling area makes for the number keypad: give the area
// areaHeight; a row whose box opens the keypad sets row first (its scrollPos is where the
// content stood when it was added). Otherwise, half a second on, shownItem is brought into
// view, and then the row's box, which a container taller than the area could still hide.
Item {
    id: room

    property Flickable area: null
    property Item shownItem: null
    property Item row: null
    property Item touchedBox: null
    property alias scale: keypad.scale
    property alias fullHeight: keypad.fullHeight
    readonly property alias areaHeight: keypad.areaHeight
    readonly property alias rule: keypad

    function opened() {
        const row = room.row
        room.row = null
        touchedBox = row ? row.quantityBox : null /* qmllint disable type */ // row is the offers feature's variations group that opened the keypad; this area stays free of that import
        if (row && keypad.jumpsToRow(row.scrollPos)) {
            area.contentY = keypad.rowJump(row.scrollPos, area.contentHeight)
            return
        }
        intoViewDelay.start()
    }
    function bringIntoView() {
        show(shownItem)
        show(touchedBox)
    }
    function show(item) {
        if (!area || !item)
            return
        const top = item.mapToItem(area.contentItem, 0, 0).y
        area.contentY = keypad.intoView(top, top + item.height, area.contentY, area.contentHeight)
    }

    visible: false

    DealsKeypadScroll {
        id: keypad
    }
    SchedulerDelay {
        id: intoViewDelay
        interval: keypad.intoViewDelay
        onTriggered: room.bringIntoView()
    }
    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_ACTIVATE
        onReceived: {
            keypad.keypadShown = true
            Qt.callLater(room.opened) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
        }
    }
    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_DEACTIVATE
        onReceived: keypad.keypadShown = false
    }
}
