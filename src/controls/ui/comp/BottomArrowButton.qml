import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The round arrow button at the foot of the brochure viewer that opens and closes the spread
// carousel. toggleSkin turns the arrow up or down over a second; onAppResize, while open, keeps
// it above the carousel. Its pictures are never mirrored. Callers listen for clicked.
Item {
    id: button

    property string styleName: ""
    property bool open: false
    // Distance from the bottom of the container, set by onAppResize while open.
    property real bottomDistance: 0
    readonly property string styleClass: styleName === "" ? "bottomArrowButton" : styleName.replace(/^\./, "")
    readonly property alias arrow: arrow
    readonly property alias base: base
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal clicked()

    function toggleSkin(isOpen) {
        open = isOpen
        turn.stop()
        turn.to = isOpen ? 180 : 0
        turn.start()
    }

    // The viewer passes its height first and its width second.
    function onAppResize(viewHeight, viewWidth) {
        if (!open)
            return
        bottomDistance = (viewWidth > viewHeight ? 200 : 250) * scaleFactor - 1
        if (parent)
            y = parent.height - height - bottomDistance
    }

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    width: base.width
    height: 34 * scaleFactor

    Image {
        id: base
        objectName: "base"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 1
        width: implicitWidth * button.scaleFactor
        height: implicitHeight * button.scaleFactor
        source: {
            void StyleSheet.revision
            return StyleSheet.image(button.styleClass, "upArrowBase")
        }
    }

    Image {
        id: arrow
        objectName: "arrow"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 3 * button.scaleFactor
        width: implicitWidth * button.scaleFactor
        height: implicitHeight * button.scaleFactor
        smooth: true
        mipmap: true
        source: {
            void StyleSheet.revision
            return StyleSheet.image(button.styleClass, "upArrow")
        }
    }

    RotationAnimation {
        id: turn
        target: arrow
        property: "rotation"
        duration: AnimationSpeed.scaled(1000)
        easing.type: Easing.OutExpo
        direction: RotationAnimation.Shortest
    }

    MouseArea {
        objectName: "touchArea"
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
