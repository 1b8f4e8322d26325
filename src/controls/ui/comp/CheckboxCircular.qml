import QtQuick
import Bexa.Controls

// The circular check box of the message list's edit mode; it behaves as the standard box and
// differs only in its pictures. The row widens its tap area to the row's text (hitArea).
MobileCheckBox {
    objectName: "checkboxCircular"
    styleName: "checkboxCircular"
}
