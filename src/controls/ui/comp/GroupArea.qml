import QtQuick

// A group covered by a translucent colour (black at 30 % by default), so it darkens what lies
// beneath it; taps anywhere on it hit the group (clicked).
Item {
    id: area
    objectName: "groupArea"

    property color bgColor: "#000000"
    property real bgAlpha: 0.3

    signal clicked()

    Rectangle {
        anchors.fill: parent
        color: area.bgColor
        opacity: area.bgAlpha
    }

    MouseArea {
        anchors.fill: parent
        onClicked: area.clicked()
    }
}
