import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The version bar below the settings' scrolling content; its taps are counted for the
// developer reveal.
Rectangle {
    id: bar
    objectName: "versionBar"

    property string versionText: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal tapped()

    width: parent ? parent.width : 0
    height: 30 * scaleFactor
    color: "#F1F1F1"

    BexaLabel {
        objectName: "versionLabel"
        anchors.centerIn: parent
        styleName: "text12HelveticaNormal"
        text: bar.versionText
    }

    MouseArea {
        anchors.fill: parent
        onClicked: bar.tapped()
    }
}
