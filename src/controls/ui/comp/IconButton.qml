import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The image-only button of action bars, headers and rows. Its pictures are the image styles
// "iconUp" and "iconDown" ("iconUpSelected", "iconDownSelected" in the selected look) of the
// style class styleName. The whole area takes touches; callers listen for clicked. The button
// named "menuButton" carries the new-item badge of the slide-out menu.
Item {
    id: button

    property string styleName: ""
    property bool isSelectedSkin: false
    // The badge's inputs where the app's configuration is out of reach; in the app the badge
    // reads the user record and the market settings itself.
    property alias isRep: badgeState.isRep
    property alias allowInbox: badgeState.allowInbox
    readonly property alias icon: icon
    readonly property alias badge: badge
    readonly property bool down: touch.down
    readonly property real scaleFactor: StyleSheet.scaleFactor

    property bool rtlRequested: false

    signal clicked()

    // True flips the picture only while the app runs right to left; false always shows the
    // source picture.
    function isRTL(flag) {
        rtlRequested = flag
    }

    function imageStyle() {
        if (isSelectedSkin)
            return down ? "iconDownSelected" : "iconUpSelected"
        return down ? "iconDown" : "iconUp"
    }

    height: 48 * scaleFactor
    width: icon.implicitWidth

    Image {
        id: icon
        objectName: "icon"
        anchors.centerIn: parent
        source: {
            void StyleSheet.revision
            const name = button.styleName.replace(/^\./, "")
            return name === "" ? "" : StyleSheet.image(name, button.imageStyle())
        }
        mirror: button.rtlRequested && AppConstants.isRtl
    }

    MouseArea {
        id: touch
        objectName: "touchArea"

        property bool down: false

        anchors.fill: parent
        onPressed: down = true
        onReleased: down = false
        onCanceled: down = false
        onContainsMouseChanged: {
            if (!containsMouse)
                down = false
        }
        onClicked: button.clicked()
    }

    MenuBadge {
        id: badgeState
        active: button.objectName === "menuButton"
    }

    BusListener {
        event: GlobalEvents.UPDATE_MENU_ICON
        enabled: badgeState.active
        onReceived: badgeState.recount()
    }

    IconButtonWithLabel {
        id: badge
        objectName: "badge"
        visible: badgeState.shown
        label: badgeState.text
        color: "0xFFFFFF"
        // Left edge 3.5 units in from the button's far edge, a quarter of its height above.
        x: button.width - width - 3.5 * button.scaleFactor
        y: -height / 4
        LayoutMirroring.enabled: false
    }
}
