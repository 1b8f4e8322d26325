import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// A full-width pink bar that works as one button, inviting a customer without a
// representative to find one. A tap raises FindARepOverlayEvents.FIND_A_REP ("findARep"), which bubbles to the
// bar's holders; the holder decides what follows. txtFindARep is kept and never shown.
Item {
    id: bar
    objectName: "findARepOverlay"

    property string txtSubmitWishlist: ""
    property string txtFindARep: ""
    readonly property real s: StyleSheet.scaleFactor
    readonly property bool pressed: touch.pressed && touch.containsMouse

    // The people icon stands on the bottom edge; nothing of it is drawn below the bar.
    clip: true
    // Right to left also inside a holder kept left to right (the products panel).
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    Rectangle {
        objectName: "findARepBackground"
        anchors.fill: parent
        color: bar.pressed ? RectUtilConstants.COLOR_PINK_DOWN_STATE
                           : RectUtilConstants.COLOR_PINK_RESET
    }

    BexaLabel {
        objectName: "findARepLabel"
        anchors.left: parent.left
        anchors.leftMargin: 15 * bar.s
        anchors.verticalCenter: parent.verticalCenter
        width: bar.width * 0.6
        // A narrow window shows the whole invitation on two lines rather than cut.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        styleName: "text14HelveticaNormal"
        color: "#FFFFFF"
        text: bar.txtSubmitWishlist
    }

    StyleableBitmapImage {
        objectName: "findARepIcon"
        anchors.right: parent.right
        anchors.rightMargin: 16 * bar.s
        anchors.verticalCenter: parent.verticalCenter
        width: 20 * bar.s
        height: 20 * bar.s
        styleName: "findARepIcon"
    }

    StyleableBitmapImage {
        objectName: "findRepPeopleIcon"
        anchors.right: parent.right
        anchors.rightMargin: 50 * bar.s
        y: bar.height - height
        width: 40 * bar.s
        height: 40 * bar.s
        styleName: "findRepPeopleIcon"
    }

    MouseArea {
        id: touch
        objectName: "findARepTouch"
        anchors.fill: parent
        onClicked: ComponentEvents.raise(bar, FindARepOverlayEvents.FIND_A_REP)
    }
}
