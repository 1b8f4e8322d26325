import QtQuick
import Bexa.Shell

// What every overlay paints under its content: a solid fill over its whole area, and the shadow
// whose lower edge touches the overlay's top edge.
Item {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: StyleSheet.color("popOverView", "backgroundColor", "#F1F1F1")
    }

    // The overlay takes the taps that miss its content, so nothing beneath gets them.
    MouseArea {
        anchors.fill: parent
    }

    Image {
        objectName: "shadowImage"
        width: parent.width
        height: StyleSheet.number("shadowImage", "height", 8) * StyleSheet.scaleFactor
        y: -height
        source: StyleSheet.image("shadowImage")
    }
}
