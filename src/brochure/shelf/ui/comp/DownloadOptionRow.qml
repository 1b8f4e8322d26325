import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// One choice of the download options sheet: label at the left, size text right-aligned before
// the icon at the right edge, and a white highlight while pressed.
Item {
    id: choice
    property alias label: label.text
    property alias sizeText: size.text
    property alias iconStyle: icon.styleName
    readonly property real scaleFactor: StyleSheet.scaleFactor
    signal tapped()

    width: parent ? parent.width : 0
    height: 48 * scaleFactor

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        color: "white"
        visible: touch.pressed && touch.containsMouse
    }

    BexaLabel {
        id: label
        objectName: "rowLabel"
        anchors.left: parent.left
        anchors.leftMargin: 15 * choice.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
    }

    BexaLabel {
        id: size
        objectName: "rowSize"
        anchors.right: icon.left
        anchors.rightMargin: 10 * choice.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
    }

    StyleableBitmapImage {
        id: icon
        objectName: "rowIcon"
        width: 24 * choice.scaleFactor
        height: 24 * choice.scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 15 * choice.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: false
        onClicked: choice.tapped()
    }
}
