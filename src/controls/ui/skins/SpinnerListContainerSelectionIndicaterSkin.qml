import QtQuick
import Bexa.Shell

// The band over the selected row of the spinner frame: a bordered, faintly tinted box sized by
// the scale factor. It looks the same when disabled.
Item {
    id: indicator

    readonly property real scaleFactor: StyleSheet.scaleFactor

    Rectangle {
        objectName: "selectionBox"
        anchors.fill: parent
        anchors.leftMargin: 2 * indicator.scaleFactor
        anchors.rightMargin: 2 * indicator.scaleFactor
        color: Qt.rgba(0xED / 255, 0, 0x8C / 255, 0.06)
        border.width: 1 * indicator.scaleFactor
        border.color: "#ED008C"
        radius: 2 * indicator.scaleFactor
    }
}
