import QtQuick
import Bexa.Shell

// The slider's thumb: a 40 square that takes touches over its whole area, with a round dot
// (the scrub) 13 in from each edge. It looks the same in every state.
Item {
    id: thumb

    readonly property alias clickArea: clickArea
    readonly property alias scrub: scrub
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: 40 * scaleFactor
    height: 40 * scaleFactor

    Item {
        id: clickArea
        objectName: "clickArea"
        anchors.fill: parent
    }

    Rectangle {
        id: scrub
        objectName: "scrub"
        anchors.fill: parent
        anchors.margins: 13 * thumb.scaleFactor
        radius: width / 2
        color: "#4D4D4D"
        border.width: 1
        border.color: "#FFFFFF"
    }
}
