import QtQuick
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The on/off switch: a handle that slides over two backgrounds while the on and off labels (the
// market's words) cross-fade, in 0.3 s. On, the handle stands at the right with its label in the
// room at the left; off the other way round, as a reader expects a switch. It widens to fit its
// longer label. A tap flips it and raises selectionChange ("selectionChange"), unless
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
    readonly property real labelMargin: 6 * scaleFactor
    // 0 shows the off look, 1 the on look; the four parts follow it.
    property real position: 0

    signal selectionChange()

    function slide() {
        motion.to = rule.selected ? 1 : 0
        motion.start()
    }

    implicitWidth: Math.max(StyleSheet.number(styleName, "width", 65) * scaleFactor,
                            Math.max(onLabel.implicitWidth, offLabel.implicitWidth)
                            + handle.width + 3 * scaleFactor + 2 * labelMargin)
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
        // Centred in the room the handle leaves on the right when off.
        x: handle.offLeft + handle.width + (toggle.width - handle.offLeft - handle.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text12HelveticaBold"
        color: "#FFFFFF"
        text: Texts.stg_toggle_off
        opacity: 1 - toggle.position
    }

    BexaLabel {
        id: onLabel
        objectName: "onLabel"
        // Centred in the room the handle leaves on the left when on.
        x: (handle.onLeft - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text12HelveticaBold"
        color: "#FFFFFF"
        text: Texts.stg_toggle_on
        opacity: toggle.position
    }

    Item {
        id: handle
        objectName: "handle"
        readonly property real offLeft: 3 * toggle.scaleFactor
        readonly property real onLeft: toggle.width - 3 * toggle.scaleFactor - width
        width: toggle.height - 6 * toggle.scaleFactor
        height: width
        anchors.verticalCenter: parent.verticalCenter
        // 3 from the left edge when off, 3 from the right edge when on.
        x: offLeft + (onLeft - offLeft) * toggle.position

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
