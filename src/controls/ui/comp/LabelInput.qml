import QtQuick
import QtQuick.Window
import Bexa.Core
import Bexa.Controls

// A label that works as a number field: a tap opens the app's number pad over the whole
// application, never the device keyboard, and what is typed shows here key by key. The owner
// hears updateInput (a digit typed or deleted, or the pad dismissed) and commitInput (the done
// key) and reads text; keyboardActivate and keyboardDeactivate also reach the bus.
BexaLabel {
    id: field

    property alias displayText: inputController.displayText
    property alias promptText: inputController.promptText
    property alias maxChars: inputController.maxChars
    readonly property alias keyPadOpen: inputController.keyPadOpen
    readonly property alias controller: inputController

    signal updateInput()
    signal commitInput()
    signal keyboardActivate()
    signal keyboardDeactivate()

    function tap() {
        inputController.tap()
    }

    // Closes an open pad as a tap beside its keys does; nothing when none is open.
    function hideKeyboard() {
        inputController.hideKeyboard()
    }

    // Shown in the market's digits; what is typed and read stays in Latin digits.
    text: MarketDigits.of(inputController.text)
    maximumLineCount: 1
    elide: Text.ElideRight

    LabelInputController {
        id: inputController
        label: field
        stageWidth: field.Window.width
        stageHeight: field.Window.height
        onUpdateInput: field.updateInput()
        onCommitInput: field.commitInput()
        onKeyboardActivate: field.keyboardActivate()
        onKeyboardDeactivate: field.keyboardDeactivate()
    }

    MouseArea {
        objectName: "labelTouchArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: inputController.tap()
    }
}
