import QtQuick
import Bexa.Shell
import Bexa.Controls

MobileView {
    screenName: "menu_screen"
    viewPageName: "MenuScreenPage"
    viewSection: "Test"
    isMenuShow: true
    isBackActive: true

    HeaderNavigation {
        Component.onCompleted: menuButton.parent = navBar
        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }
    }
}
