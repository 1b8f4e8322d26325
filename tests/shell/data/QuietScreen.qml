import QtQuick
import Bexa.Shell

// No menu button, no back key, no page load; clears the menu's highlight.
MobileView {
    screenName: "quiet_screen"
    isMenuReset: true
}
