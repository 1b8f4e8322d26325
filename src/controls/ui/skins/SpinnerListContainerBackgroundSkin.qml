import QtQuick
import Bexa.Shell

// The background of the spinner frame: a grey frame, a white well and a soft shade at the top
// of the well, all sized by the scale factor. It looks the same when disabled.
Item {
    id: background

    readonly property real scaleFactor: StyleSheet.scaleFactor

    Rectangle {
        objectName: "frameRect"
        anchors.fill: parent
        radius: 6 * background.scaleFactor
        color: "#BDBDBD"
    }

    Rectangle {
        objectName: "wellRect"
        anchors.fill: parent
        anchors.margins: 2 * background.scaleFactor
        radius: 5 * background.scaleFactor
        color: "#FFFFFF"
    }

    Rectangle {
        objectName: "shadeRect"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2 * background.scaleFactor
        height: 6 * background.scaleFactor
        radius: 5 * background.scaleFactor
        color: Qt.rgba(0, 0, 0, 0.06)
    }
}
