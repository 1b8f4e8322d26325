import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One key of the portrait number pad. It acts at touch-down and looks pressed from touch-down
// until the finger lifts or leaves it. Digit keys show their digit; the delete and done keys
// show an icon on the swapped background.
Item {
    id: key

    required property string keyName
    required property NumberKeyPadLogic keyPad
    property string styleClass: "numericKeyButton"
    property string textStyle: "text28HelveticaNormal"
    property color idleTextColor: "#FFFFFF"
    property color pressedTextColor: "#000000"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property string lowerName: keyName.toLowerCase()
    readonly property bool isDigit: /^[0-9]$/.test(keyName)
    readonly property bool isDelete: lowerName === "delete"
    readonly property bool isDone: lowerName === "done"
    readonly property bool pressed: touch.pressed && touch.containsMouse
    // A quantity such as 11 is the same key tapped quickly in a row: the window's double-tap
    // guard must let each tap through.
    readonly property bool takesRepeatedTaps: true

    function skin(name) {
        void StyleSheet.revision
        return StyleSheet.image(key.styleClass, name)
    }

    objectName: "key_" + keyName
    height: StyleSheet.number(styleClass, "keyHeight", 54) * scaleFactor

    Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        // Function keys wear the pressed skin when idle and the idle one while pressed.
        source: key.skin((key.pressed === key.isDigit) ? "keydownskin" : "keyupskin")
    }

    BexaLabel {
        anchors.centerIn: parent
        visible: key.isDigit
        text: MarketDigits.of(key.keyName)
        styleName: key.textStyle
        color: key.pressed ? key.pressedTextColor : key.idleTextColor
    }

    Item {
        id: iconBox
        width: StyleSheet.number(key.styleClass, "iconWidth", 30) * key.scaleFactor
        height: StyleSheet.number(key.styleClass, "iconHeight", 22) * key.scaleFactor
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -3 * key.scaleFactor

        Image {
            anchors.fill: parent
            visible: key.isDelete
            fillMode: Image.PreserveAspectFit
            source: key.isDelete ? key.skin(key.pressed ? "keydowncrossskin" : "keyupcrossskin") : ""
        }
        Image {
            anchors.fill: parent
            visible: key.isDone
            fillMode: Image.PreserveAspectFit
            source: key.isDone ? key.skin("keyupDoneskin") : ""
        }
        // Placed like the other icons but never shown: the done key keeps its icon when pressed.
        Image {
            anchors.fill: parent
            visible: false
            fillMode: Image.PreserveAspectFit
            source: key.isDone ? key.skin("keydownDoneskin") : ""
        }
    }

    MouseArea {
        id: touch
        objectName: "touchArea"
        anchors.fill: parent
        onPressed: key.keyPad.press(key.keyName)
    }
}
