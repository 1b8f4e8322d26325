import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A full-width bar with a label and an arrow at the foot of a screen. Callers may colour the
// background (buttonRect) and style the label; touch down makes the background opaque, touch
// up or leaving turns it back to 0.8. Callers listen for clicked.
Item {
    id: button

    property string label: ""
    property bool isLeftArrow: false
    property string labelStyleName: "text15HelveticaNormal"
    readonly property alias buttonRect: buttonRect
    readonly property alias iamaRep: iamaRep
    readonly property alias leftIcon: leftIcon
    readonly property alias rightIcon: rightIcon
    readonly property alias labelField: labelField
    readonly property bool down: touch.down
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal clicked()

    width: parent ? parent.width : implicitWidth
    implicitWidth: iamaRep.implicitWidth
    height: 39 * scaleFactor

    Rectangle {
        id: buttonRect
        objectName: "buttonRect"
        anchors.fill: parent
        color: "#FFFFFF"
        opacity: button.down ? 1 : 0.8
    }

    Row {
        id: iamaRep
        objectName: "iamaRep"
        anchors.centerIn: parent
        spacing: 7 * button.scaleFactor

        StyleableBitmapImage {
            id: leftIcon
            objectName: "leftIcon"
            anchors.verticalCenter: parent.verticalCenter
            styleName: "leftArrowBlack"
            visible: button.isLeftArrow
        }

        BexaLabel {
            id: labelField
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            readonly property real maxWidth: AppConstants.appWidth > 0
                ? AppConstants.appWidth - 25 * button.scaleFactor : implicitWidth
            width: Math.min(implicitWidth, maxWidth)
            styleName: button.labelStyleName
            color: "#000000"
            elide: Text.ElideRight
            text: button.label
        }

        StyleableBitmapImage {
            id: rightIcon
            objectName: "rightIcon"
            anchors.verticalCenter: parent.verticalCenter
            styleName: "rightArrowBlack"
            visible: !button.isLeftArrow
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
