import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Account

// The PIN asked before the PIN is switched off: its keypad only announces the digits, and the
// settings screen compares them. Opened and closed by the navigation hub; cancel puts the
// settings back.
PopOverView {
    id: popOver
    objectName: "validatePinPopOverView"
    screenName: "pin"
    viewPageName: "Pin:Validate Pin Screen"
    viewSection: "Pin"

    readonly property alias keypad: keypad
    readonly property alias header: header
    readonly property string openFromData: popData && popData.openFrom !== undefined
                                           ? popData.openFrom : ""

    // Empties the pop-over before the hub lets go of it.
    function removeAllElements() {
        keypad.dispose()
    }
    function cancel() {
        close()
        rule.hideBusyOverlay()
        Bus.raise(GlobalEvents.CANCEL_VALIDATE_PIN_SCREEN, { "openFrom": "SettingsView" })
    }

    onTearDown: removeAllElements()

    PinPopOverModel {
        id: rule
    }

    // The PIN is wrong: not two entries that differ.
    BusListener {
        event: ViewEvent.SHOW_PINCODE_ERROR
        onReceived: keypad.showInlineError(Texts.pin_error_valid)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        width: parent.width
        headerText: Texts.pin_text_enter
        showActionButton: popOver.viewType !== "validate"
        onCancelButtonHandler: popOver.cancel()
        onSaveButtonHandler: keypad.pincodeHandler()
    }

    RepScreenLockNew {
        id: keypad
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        gapBetweenItems: 20
        lockType: popOver.viewType
        headertext: Texts.orders_pin
        forgotPinBtnTxt: Texts.forgot_pin
        openFrom: popOver.openFromData
    }
}
