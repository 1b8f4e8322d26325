import QtQuick
import Bexa.Shell
import Bexa.Controls

// A rounded, bordered box with its label centred: the help screen's link to the maker's site.
Item {
    id: button
    objectName: "helpStylableButton"

    property string label: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal clicked()

    implicitWidth: Math.max(100 * scaleFactor, labelField.implicitWidth + 20 * scaleFactor)
    implicitHeight: Math.max(39 * scaleFactor, labelField.implicitHeight + 10 * scaleFactor)

    Rectangle {
        objectName: "box"
        anchors.fill: parent
        radius: 10 * button.scaleFactor
        border.width: 2 * button.scaleFactor
        border.color: "#7F7F7F"
        color: "transparent"
    }

    BexaLabel {
        id: labelField
        objectName: "linkLabel"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 20 * button.scaleFactor)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        styleName: "text16HelveticaNormal"
        text: button.label
    }

    MouseArea {
        objectName: "touch"
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
