import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Account

// The PIN confirmation before a guarded step (deleting a customer, submitting the wishlist), or
// the quick-pay PIN when openFrom is "quick_pay". Its pad compares and counts in the first case
// and only takes four digits in the second; the opener acts on the pad's event and destroys the
// pop-over. At the attempt limit or on the forgot-PIN path it closes without the step.
PopOverView {
    id: popOver
    objectName: "repOrderSubmissionPinView"
    screenName: "pin"
    viewPageName: "Orders:Enter4DigitPIN"
    viewSection: "Orders"

    readonly property alias pad: pad
    readonly property alias header: header
    readonly property bool quickPay: openFrom === "quick_pay"

    function cancel() {
        close()
        rule.hideBusyOverlay()
    }

    onTearDown: pad.dispose()

    PinPopOverModel {
        id: rule
    }

    // The PIN is wrong: not two entries that differ.
    BusListener {
        event: ViewEvent.SHOW_PINCODE_ERROR
        onReceived: pad.showInlineError(Texts.pin_error_valid)
    }
    BusListener {
        event: ViewEvent.MAX_PIN_ATTEMPTED
        onReceived: {
            popOver.close()
            Bus.raise(ViewEvent.SHOW_VALIDATE_PASSWORD_POPUP)
        }
    }
    BusListener {
        event: ViewEvent.RESET_PINVIEW
        onReceived: {
            rule.trackEditPinLink("Orders", "RepOrderSubmissionPinView", popOver.viewPageName)
            Bus.raise(ViewEvent.RESET_FORGOT_PINVIEW)
            popOver.close()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        width: parent.width
        headerText: Texts.pin_text_enter
        showActionButton: !popOver.quickPay
        onCancelButtonHandler: popOver.cancel()
        onSaveButtonHandler: pad.pincodeHandler()
    }

    RepScreenLock {
        id: pad
        instanceName: "validate"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        callFromRepOrderSubmission: true
        lockType: popOver.quickPay ? "edit" : "validate"
        headertext: popOver.quickPay ? Texts.settings_edit_pin_bar_header : Texts.orders_pin
        forgotPinBtnTxt: Texts.forgot_pin
    }
}
