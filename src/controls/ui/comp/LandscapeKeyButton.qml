import QtQuick
import Bexa.Controls

// One key of the landscape number pad: the portrait key with a smaller digit that stays white,
// also while pressed.
NumericKeyButton {
    styleClass: "landscapeKeyButton"
    textStyle: "text18HelveticaNormal"
    pressedTextColor: "#FFFFFF"
}
