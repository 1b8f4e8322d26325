import QtQuick
import Bexa.Shell
import Bexa.Controls

// A header bar of the shell: a background, the navigation group, the title and the action
// group, in a padding of 5 units. It keeps full opacity when disabled. The background is the
// app's action bar skin, so every screen's bar wears the one look.
Item {
    id: header

    readonly property alias lblViewTitle: lblViewTitle
    readonly property alias navBar: navBar
    readonly property alias titleBar: titleBar
    readonly property alias actionBar: actionBar
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real padding: 5 * scaleFactor

    width: parent ? parent.width : 0
    height: 50 * scaleFactor

    BexaMobileActionBarSkin {
        objectName: "background"
        anchors.fill: parent
    }

    Row {
        id: navBar
        objectName: "navBar"
        anchors.left: parent.left
        anchors.leftMargin: header.padding
        anchors.verticalCenter: parent.verticalCenter
    }

    // Centred in the room the wider of the two button groups leaves on both sides; a title
    // longer than that is drawn smaller rather than over the buttons.
    BexaLabel {
        id: lblViewTitle
        objectName: "lblViewTitle"
        anchors.centerIn: parent
        width: Math.max(0, header.width - 2 * (Math.max(navBar.width, actionBar.width) +
                                               2 * header.padding))
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11 * header.scaleFactor
        styleName: "text16HelveticaBold"
    }

    Row {
        id: titleBar
        objectName: "titleBar"
        anchors.centerIn: parent
    }

    Row {
        id: actionBar
        objectName: "actionBar"
        anchors.right: parent.right
        anchors.rightMargin: header.padding
        anchors.verticalCenter: parent.verticalCenter
    }
}
