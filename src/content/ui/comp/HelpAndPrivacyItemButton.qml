import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A tappable row of the help screen: its label centred and followed by an arrow pointing to
// the page it opens. It has no pressed look.
Item {
    id: button
    objectName: "helpAndPrivacyItemButton"

    property string label: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal clicked()

    implicitWidth: Math.max(100 * scaleFactor, content.implicitWidth + 20 * scaleFactor)
    implicitHeight: Math.max(40 * scaleFactor, content.implicitHeight + 10 * scaleFactor)

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8 * button.scaleFactor

        BexaLabel {
            objectName: "itemLabel"
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text16HelveticaBold"
            text: button.label
        }

        BexaLabel {
            objectName: "arrow"
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text16HelveticaBold"
            // The chevron points on in reading order.
            text: AppConstants.isRtl ? "\u2039" : "\u203A"
        }
    }

    MouseArea {
        objectName: "touch"
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
