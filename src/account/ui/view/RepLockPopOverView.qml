import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Account

// The screen lock: the controller lays it over the app and takes it down once the pad's PIN has
// matched. It has no header and cannot be dismissed; it closes itself at the attempt limit
// (the controller then asks for the password) and on the forgot-PIN path (a new PIN is set up).
// Left to right in every market.
PopOverView {
    id: lock
    objectName: "repLockPopOverView"
    screenName: "pin"
    viewPageName: "Launch:RepEnterYourPin"
    viewSection: "Launch"
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    readonly property alias pad: pad
    readonly property alias presentationModel: pm

    onTearDown: pad.dispose()

    RepLockPresentationModel {
        id: pm
        relaysForgotPin: true
    }
    PinPopOverModel {
        id: popOver
    }

    // The PIN is wrong: not two entries that differ.
    BusListener {
        event: ViewEvent.SHOW_PINCODE_ERROR
        onReceived: pad.showInlineError(Texts.pin_error_valid)
    }
    BusListener {
        event: ViewEvent.MAX_PIN_ATTEMPTED
        onReceived: {
            lock.close()
            Bus.raise(ViewEvent.SHOW_VALIDATE_PASSWORD_POPUP)
        }
    }
    BusListener {
        event: ViewEvent.RESET_PINVIEW
        onReceived: {
            popOver.trackEditPinLink("Launch", "RepLockPopOverView", lock.viewPageName)
            Bus.raise(ViewEvent.NEW_PINVIEW)
            lock.close()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    RepScreenLock {
        id: pad
        instanceName: "screenLock"
        anchors.fill: parent
        anchors.topMargin: 20 * StyleSheet.scaleFactor
        lockType: "enter"
        headertext: Texts.pin_text_enter
        messageText: Texts.orders_pin
        forgotPinBtnTxt: Texts.forgot_pin
    }
}
