import QtQuick
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// One letter of the customer list's index strip; its entry is {label, itemIndex}.
// Grey while pressed or selected, black otherwise, on no background; a tap raises
// SELECTED_ALPHABET with the entry.
Item {
    id: letter

    property var entry: null
    property bool selected: false
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: label.implicitWidth + 4 * scaleFactor
    height: label.implicitHeight + 2 * scaleFactor

    BexaLabel {
        id: label
        objectName: "letterLabel"
        anchors.centerIn: parent
        styleName: "text11HelveticaBold"
        color: touch.pressed || letter.selected ? "#747474" : "#000000"
        text: letter.entry ? letter.entry.label : ""
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: letter.entry !== null
        onClicked: ComponentEvents.raise(letter, CustomerViewEvent.SELECTED_ALPHABET,
                                         {label: letter.entry.label,
                                          itemIndex: letter.entry.itemIndex})
    }
}
