import QtQuick
import Bexa.Shell
import Bexa.Controls

// The on/off switch: a handle that slides over two backgrounds while the on and off labels
// cross-fade, in 0.3 s. A tap flips it and raises selectionChange ("selectionChange"), unless
// it is not editable; setting selected in code slides it without raising anything.
Item {
    id: toggle
    objectName: "mobileToggleButton"

    property alias selected: rule.selected
    property alias editable: rule.editable
    property string styleName: "mobileToggleButton"
    readonly property alias rule: rule
    readonly property alias backgroundOff: backgroundOff
    readonly property alias backgroundOn: backgroundOn
    readonly property alias offLabel: offLabel
    readonly property alias onLabel: onLabel
    readonly property alias handle: handle
    readonly property alias mainHandle: mainHandle
    readonly property alias customHitArea: customHitArea
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property int slideDuration: 300
    // 0 shows the off look, 1 the on look; the four parts follow it.
    property real position: 0

    signal selectionChange()

    function slide() {
        motion.to = rule.selected ? 1 : 0
        motion.start()
    }

    implicitWidth: StyleSheet.number(styleName, "width", 65) * scaleFactor
    implicitHeight: StyleSheet.number(styleName, "height", 30) * scaleFactor

    SelectionFlipRule {
        id: rule
        onAssigned: Qt.callLater(toggle.slide) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
        onSelectionChange: toggle.selectionChange()
    }

    Tween {
        id: motion
        target: toggle
        property: "position"
        duration: toggle.slideDuration
    }

    Rectangle {
        id: backgroundOff
        objectName: "backgroundOff"
        anchors.fill: parent
        radius: height / 2
        color: StyleSheet.color(toggle.styleName, "offColor", "#C9C9C9")
    }

    Rectangle {
        id: backgroundOn
        objectName: "backgroundOn"
        anchors.fill: parent
        radius: height / 2
        color: StyleSheet.color(toggle.styleName, "onColor", "#ED008C")
        opacity: toggle.position
    }

    BexaLabel {
        id: offLabel
        objectName: "offLabel"
        // Centred in the room the handle leaves on the left when off.
        x: (handle.offRight - handle.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text12HelveticaBold"
        color: "#FFFFFF"
        text: "OFF"
        opacity: 1 - toggle.position
    }

    BexaLabel {
        id: onLabel
        objectName: "onLabel"
        // Centred in the room the handle leaves on the right when on.
        x: handle.onRight + (toggle.width - handle.onRight - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text12HelveticaBold"
        color: "#FFFFFF"
        text: "ON"
        opacity: toggle.position
    }

    Item {
        id: handle
        objectName: "handle"
        readonly property real offRight: toggle.width - 3 * toggle.scaleFactor
        readonly property real onRight: toggle.width - 38 * toggle.scaleFactor
        width: toggle.height - 6 * toggle.scaleFactor
        height: width
        anchors.verticalCenter: parent.verticalCenter
        // Its right edge moves from 3 (off) to 38 (on) from the control's right edge.
        x: offRight + (onRight - offRight) * toggle.position - width

        Rectangle {
            id: mainHandle
            objectName: "mainHandle"
            anchors.fill: parent
            radius: width / 2
            color: StyleSheet.color(toggle.styleName, "handleColor", "#FFFFFF")
            border.color: "#B3B3B3"
            border.width: 1
        }
    }

    Item {
        id: customHitArea
        objectName: "customHitArea"
        anchors.fill: parent

        MouseArea {
            anchors.fill: parent
            onClicked: rule.tap()
        }
    }
}
