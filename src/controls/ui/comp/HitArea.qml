import QtQuick

// An invisible tap target laid around a small icon: callers size it, put the icon in it and
// listen for clicked. hitAlpha makes its area visible (debugging, pressed looks).
Item {
    id: hit

    property real hitAlpha: 0
    property real cornerRadius: 0

    signal clicked()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, hit.hitAlpha)
        radius: hit.cornerRadius
    }

    MouseArea {
        anchors.fill: parent
        onClicked: hit.clicked()
    }
}
