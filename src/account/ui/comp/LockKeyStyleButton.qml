import QtQuick
import Bexa.Shell
import Bexa.Controls

// One key of the PIN keypad. It acts on touch-down and looks pressed from touch-down until the
// finger lifts or leaves it. Digit keys show their digit on the idle skin; the blank and delete
// keys show no caption on the swapped skins, and the delete key a cross.
Item {
    id: key

    property string name: ""
    property string label: ""
    property string styleClass: "numericKeyButton"
    readonly property string lowerName: name.toLowerCase()
    readonly property bool isDigit: /^[0-9]$/.test(name)
    readonly property bool isDelete: lowerName === "delete"
    readonly property bool pressed: touch.pressed && touch.containsMouse
    readonly property real scaleFactor: StyleSheet.scaleFactor
    // A PIN such as 0000 is the same key tapped quickly in a row: the window's double-tap guard
    // must let each tap through.
    readonly property bool takesRepeatedTaps: true

    signal keyDown(string name)

    function skin(image) {
        void StyleSheet.revision
        return StyleSheet.image(key.styleClass, image)
    }

    objectName: "lockKey_" + name

    Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        source: key.skin((key.pressed === key.isDigit) ? "keydownskin" : "keyupskin")
    }

    BexaLabel {
        anchors.centerIn: parent
        visible: key.label !== ""
        text: key.label
        styleName: "text28HelveticaNormal"
        color: key.pressed ? "#000000" : "#FFFFFF"
    }

    Image {
        objectName: "cross"
        anchors.centerIn: parent
        width: 30 * key.scaleFactor
        height: 22 * key.scaleFactor
        visible: key.isDelete
        fillMode: Image.PreserveAspectFit
        source: key.isDelete ? key.skin(key.pressed ? "keydowncrossskin" : "keyupcrossskin") : ""
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onPressed: key.keyDown(key.name)
    }
}
