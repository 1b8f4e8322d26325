import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// Stands in for the PIN lock until the sign-in feature builds it: a masked digit field whose
// Go button hands the PIN to the controller. It has no close icon, so the app stays locked
// until the right PIN is entered.
PopOverView {
    id: lock
    objectName: "placeholderLockView"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    property bool showError: false

    BusListener {
        event: ViewEvent.SHOW_PINCODE_ERROR
        onReceived: {
            lock.showError = true
            pinField.text = ""
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 40 * lock.scaleFactor
        spacing: 12 * lock.scaleFactor

        BexaLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            styleName: "text16HelveticaNormal"
            text: Texts.pin_text_enter
        }
        BexaLabel {
            objectName: "pinErrorLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            styleName: "text12HelveticaNormal"
            color: "#FF0000"
            visible: lock.showError
            text: Texts.pin_error_valid
        }
        Rectangle {
            width: parent.width
            height: 40 * lock.scaleFactor
            border.color: "#CCCCCC"

            TextInput {
                id: pinField
                objectName: "pinField"
                anchors.fill: parent
                anchors.margins: 8 * lock.scaleFactor
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,8}/ }
            }
        }
        StyleableButton {
            objectName: "goButton"
            width: parent.width
            label: Texts.orders_pin
            onClicked: {
                lock.showError = false
                Bus.raise(RepScreenLockEvent.UNLOCK_PIN, { "_password": pinField.text })
            }
        }
    }
}
