import QtQuick
import Bexa.Core
import Bexa.Contracts

// The full-screen backdrop under the bottom sheets, black at 40 %; a tap closes the open sheet.
Rectangle {
    id: backdrop
    objectName: "sheetBackdrop"
    signal tapped()

    color: "black"
    opacity: 0.4
    visible: false

    MouseArea {
        anchors.fill: parent
        onClicked: backdrop.tapped()
    }
}
