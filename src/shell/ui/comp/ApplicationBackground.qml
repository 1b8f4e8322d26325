import QtQuick
import Bexa.Shell

// Full-size background art behind the view stack. It takes the taps that miss a screen's
// controls: the closed menu lies beneath the page and must not get them.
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

    MouseArea {
        objectName: "pageTapCatcher"
        anchors.fill: parent
    }
}
