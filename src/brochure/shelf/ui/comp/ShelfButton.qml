import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// A plain text button of the shelf's overlays.
Rectangle {
    id: button
    property alias text: label.text
    readonly property real scaleFactor: StyleSheet.scaleFactor
    signal clicked()

    height: 36 * scaleFactor
    radius: 4 * scaleFactor
    color: touch.pressed ? "#dddddd" : "white"

    BexaLabel {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: "#333333"
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
