import QtQuick
import Bexa.Shell
import Bexa.Controls

// One PIN box: the mask of a typed digit or nothing. A thin light-grey outline normally, a red
// one at half opacity in the error look; the fill is the same in both.
Item {
    id: box

    property string text: ""
    property bool showBorder: false
    readonly property real scaleFactor: StyleSheet.scaleFactor

    implicitWidth: 50 * scaleFactor
    implicitHeight: 50 * scaleFactor

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Rectangle {
        objectName: "outline"
        anchors.fill: parent
        color: "transparent"
        border.width: (box.showBorder ? 2 : 1) * box.scaleFactor
        border.color: box.showBorder ? "#FF0000" : "#D3D3D3"
        opacity: box.showBorder ? 0.5 : 1
    }

    BexaLabel {
        objectName: "boxText"
        anchors.centerIn: parent
        styleName: "text28HelveticaNormal"
        color: "#000000"
        text: box.text
    }
}
