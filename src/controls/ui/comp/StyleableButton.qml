import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The filled action button: a rounded box in the brand colour (or the colours of its style
// class) with a one-line centred label, optionally after an icon (an image style of the class
// named by iconType). Pressed from touch down until release or until the finger leaves;
// disabled it keeps the disabled fill. Callers listen for clicked.
Item {
    id: button

    property string styleName: ""
    property string label: ""
    property string iconType: ""
    readonly property string styleClass: styleName === "" ? "styleableButton" : styleName.replace(/^\./, "")
    readonly property alias labelField: labelField
    readonly property alias icon: icon
    readonly property bool down: touch.down
    readonly property real scaleFactor: StyleSheet.scaleFactor
    // Whether an icon was asked for before the button was built: it narrows the label.
    property bool iconBeforeParts: false

    signal clicked()

    implicitWidth: Math.max(100 * scaleFactor, content.implicitWidth + 20 * scaleFactor)
    implicitHeight: Math.max(38 * scaleFactor, content.implicitHeight + 8 * scaleFactor)
    opacity: enabled ? 1 : 0.8

    Component.onCompleted: iconBeforeParts = iconType !== ""

    StyleableButtonLook {
        id: look
        styleName: button.styleName.replace(/^\./, "")
        enabled: button.enabled
        pressed: button.down
    }

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: 5 * button.scaleFactor
        color: look.fillColor
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8 * button.scaleFactor

        Image {
            id: icon
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            visible: button.iconType !== ""
            source: {
                void StyleSheet.revision
                return button.iconType === "" ? "" : StyleSheet.image(button.styleClass, button.iconType)
            }
        }

        BexaLabel {
            id: labelField
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            readonly property real maxWidth: AppConstants.appWidth > 0
                ? look.labelMaxWidth(AppConstants.appWidth, button.scaleFactor, button.iconBeforeParts)
                : implicitWidth
            width: Math.min(implicitWidth, maxWidth)
            styleName: "text16TimesItalicBold"
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            text: button.label
        }
    }

    MouseArea {
        id: touch
        objectName: "touchArea"

        property bool down: false

        anchors.fill: parent
        enabled: button.enabled
        onPressed: down = true
        onReleased: down = false
        onCanceled: down = false
        onContainsMouseChanged: {
            if (!containsMouse)
                down = false
        }
        onClicked: button.clicked()
    }
}
