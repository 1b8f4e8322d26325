import QtQuick

// The filled part of a discount meter's bar: its left corners always rounded, its right ones
// only when the bar is full.
Item {
    id: fill

    property bool fullyFilled: false
    property real radius: 5

    clip: true
    Rectangle {
        width: parent.width
        height: parent.height
        radius: Math.min(fill.radius, parent.width / 2)
        color: "#FF0099"
    }
    Rectangle {
        objectName: "squareEnd"
        visible: !fill.fullyFilled && parent.width > fill.radius * 2
        anchors.right: parent.right
        width: fill.radius
        height: parent.height
        color: "#FF0099"
    }
}
