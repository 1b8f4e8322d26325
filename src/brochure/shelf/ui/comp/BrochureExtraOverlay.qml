import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The see-all-extras bar: a full-width pink button whose tap raises
// BrochureExtraOverlayEvents.SHOW_ALL_EXTRAS ("showAllExtras"), bubbling to the bar's holders.
Item {
    id: bar
    objectName: "brochureExtraOverlay"

    property string txtShowAllExtras: ""
    readonly property real s: StyleSheet.scaleFactor
    readonly property bool pressed: touch.pressed && touch.containsMouse

    Rectangle {
        objectName: "extrasBackground"
        anchors.fill: parent
        color: bar.pressed ? RectUtilConstants.COLOR_PINK_DOWN_STATE
                           : RectUtilConstants.COLOR_PINK_RESET
    }

    // Anchored, so the label leads and the icon trails in right-to-left layouts too.
    BexaLabel {
        objectName: "extrasLabel"
        anchors.left: parent.left
        anchors.leftMargin: 15 * bar.s
        anchors.verticalCenter: parent.verticalCenter
        width: bar.width * 0.6
        elide: Text.ElideRight
        styleName: "text14HelveticaNormal"
        textFormat: Text.PlainText
        color: "#FFFFFF"
        text: bar.txtShowAllExtras
    }

    StyleableBitmapImage {
        objectName: "extrasIcon"
        anchors.right: parent.right
        anchors.rightMargin: 16 * bar.s
        anchors.verticalCenter: parent.verticalCenter
        width: 20 * bar.s
        height: 20 * bar.s
        styleName: "findARepIcon"
    }

    MouseArea {
        id: touch
        objectName: "extrasTouch"
        anchors.fill: parent
        onClicked: ComponentEvents.raise(bar, BrochureExtraOverlayEvents.SHOW_ALL_EXTRAS)
    }
}
