import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The quantity box of an add-on list row: starts at startText (also its prompt), tells the bus
// of every change of its text, the first one included, and puts "0" back when the keypad closes
// on nothing, 0 or less.
LabelledTextInput {
    id: box
    objectName: "quantityBox"

    property string startText: "0"

    signal quantityEdited(string text)

    width: 110 * scaleFactor
    height: 34 * scaleFactor
    labelPlacement: "left"
    prodLimitText: String(maxQnty)
    maxInputChar: 3

    function reset(value) {
        box.labelPrompt = value
        box.displayText = value
    }

    Component.onCompleted: reset(startText)
    onTextChange: {
        box.quantityEdited(box.displayText)
        Bus.raise(OfferEvents.QUANTITY_CHANGE, box.displayText)
    }
    onKeyboardDeactivate: {
        const value = parseInt(box.displayText, 10)
        if (isNaN(value) || value <= 0)
            reset("0")
    }
}
