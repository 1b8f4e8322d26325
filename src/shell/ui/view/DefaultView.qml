import QtQuick
import Bexa.Shell
import Bexa.Controls

// The screen for a menu entry that names no known screen.
MobileView {
    objectName: "defaultView"
    isMenuShow: true
    isBackActive: true

    // The menu button opens the slide-out menu (the navigation manager hooks it).
    HeaderNavigation {
        objectName: "defaultViewHeader"
        anchors.top: parent.top

        Component.onCompleted: menuButton.parent = navBar

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }
    }

    BexaLabel {
        anchors.centerIn: parent
        width: parent.width - 40 * StyleSheet.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        styleName: "text16TimesItalic"
        text: qsTr("This page is not available yet.")
    }
}
