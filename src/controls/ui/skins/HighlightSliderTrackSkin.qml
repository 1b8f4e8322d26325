import QtQuick

// The slider's highlight: a bar in the colour of its style "themeColor", which the slider sets
// to its accent colour, with a faint light edge on top. It looks the same in every state.
Item {
    id: highlight

    property color themeColor: "#000000"
    readonly property color highlightColor: themeColor

    Rectangle {
        objectName: "highlightFill"
        anchors.fill: parent
        radius: height / 2
        color: highlight.highlightColor
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.3)
    }
}
