import QtQuick
import Bexa.Shell
import Bexa.Controls

// The screen for a menu entry that names no known screen.
MobileView {
    objectName: "defaultView"
    isMenuShow: true
    isBackActive: true

    BexaLabel {
        anchors.centerIn: parent
        width: parent.width - 40 * StyleSheet.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        styleName: "text16TimesItalic"
        text: qsTr("This page is not available yet.")
    }
}
