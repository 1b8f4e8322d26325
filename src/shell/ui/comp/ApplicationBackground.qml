import QtQuick
import Bexa.Shell

// Full-size background art behind the view stack.
Item {
    id: background
    objectName: "applicationBackground"

    Image {
        anchors.fill: parent
        fillMode: Image.Tile
        source: StyleSheet.image("applicationBackground", "fill")
    }

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        source: StyleSheet.image("applicationBackground")
    }
}
