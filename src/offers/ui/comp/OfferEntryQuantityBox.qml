import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// The quantity box of an offer detail row. It shows its entry's quantity and hands every change
// of its text, also the one made when the row is given another entry, to the add sequence; its
// keypad closing lets the sequence put "0" back.
LabelledTextInput {
    id: box
    objectName: "quantityBox"

    property OfferDetailEntry entry: null
    property OfferAddFlow flow: null

    signal keypadOpened()

    width: 110 * scaleFactor
    height: 34 * scaleFactor
    labelPlacement: "left"
    prodLimitText: String(maxQnty)
    maxInputChar: 3
    onEntryChanged: box.displayText = entry ? entry.quantity : "0"
    onTextChange: {
        if (box.flow && box.entry)
            box.flow.rowQuantityChanged(box.entry, box.displayText)
    }
    onKeyboardActivate: box.keypadOpened()
    onKeyboardDeactivate: {
        if (box.flow && box.entry)
            box.flow.rowKeypadClosed(box.entry)
    }

    Connections {
        target: box.entry
        function onQuantityChanged() {
            if (box.displayText !== box.entry.quantity)
                box.displayText = box.entry.quantity
        }
    }
}
