import QtQuick
import Bexa.Shell
import Bexa.Controls

// One button of the contact bar: an icon button of the contact kind's style. A tap raises
// contactNavigatorEvent with the kind as type and the contact text as data.
Item {
    id: item

    property string kind: ""
    property var contactData
    readonly property alias button: button
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal contactNavigatorEvent(string type, var data)

    function styleFor(kind) {
        switch (kind) {
        case "type_phone":
            return "iconPhoneButton"
        case "type_msg":
            return "iconChatButton"
        case "type_email":
            return "iconEmailButton"
        case "type_location":
            return "iconLocationButton"
        }
        return ""
    }

    width: button.width
    height: button.height
    // A number with nothing to dial: shown, faded, and taking no taps.
    opacity: enabled ? 1 : 0.4

    IconButton {
        id: button
        styleName: item.styleFor(item.kind)
        height: 41 * item.scaleFactor
        icon.sourceSize: Qt.size(41 * item.scaleFactor, 41 * item.scaleFactor) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        onClicked: item.contactNavigatorEvent(item.kind, item.contactData)
    }
}
