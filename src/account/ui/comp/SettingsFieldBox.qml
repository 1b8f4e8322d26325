import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A field-like box with an arrow that leads on when tapped.
Rectangle {
    id: box

    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal tapped()

    height: 36 * scaleFactor
    color: "#FFFFFF"
    border.color: "#C8C8C8"
    border.width: Math.max(1, scaleFactor)

    Image {
        anchors.right: parent.right
        anchors.rightMargin: 10 * box.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 8 * box.scaleFactor
        height: 14 * box.scaleFactor
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        mirror: AppConstants.isRtl
        source: {
            void StyleSheet.revision
            return StyleSheet.image("menuPanelRenderer", "iconRightArrow")
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: box.tapped()
    }
}
