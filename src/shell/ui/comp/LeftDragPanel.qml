import QtQuick
import Bexa.Core
import Bexa.Shell

// The touch catcher laid over the page below the header band while the menu is open: a press
// lets the user drag the page, a release closes the menu (the navigation manager listens to its
// touch area). Any change of the stage's size hides it.
Item {
    id: dragPanel
    objectName: "leftDragPanel"

    visible: false

    function show() {
        visible = true
    }
    function hide() {
        visible = false
    }
    function toggle() {
        visible = !visible
    }
    function onAppResize() {
        hide()
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
    }

    MouseArea {
        objectName: "touchArea"
        anchors.fill: parent
    }

    Connections {
        target: AppConstants
        function onAppSizeChanged() {
            dragPanel.onAppResize()
        }
    }
}
