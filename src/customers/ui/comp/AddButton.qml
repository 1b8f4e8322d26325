import QtQuick
import Bexa.Shell
import Bexa.Controls

// The customer list's add button: the plus icon, then its label 13 after the icon, both from the
// reading edge. The label takes its words' width (longer words than English ones would be cut at
// 50); the search box beside it gives way. The owner sets the label and listens for clicked on the
// whole button.
Item {
    id: button

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias btnPlus: btnPlus
    readonly property alias addLabel: addLabel

    signal clicked()

    width: btnPlus.width + 13 * scaleFactor + addLabel.width
    height: parent ? parent.height : 48 * scaleFactor

    IconButton {
        id: btnPlus
        objectName: "btnPlus"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: button.height
        styleName: "iconAddCustomerButton"
    }

    BexaLabel {
        id: addLabel
        objectName: "addLabel"
        anchors.left: btnPlus.right
        anchors.leftMargin: 13 * button.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1
        styleName: "text14HelveticaBold"
    }

    // Over the icon too: the whole button is one target.
    MouseArea {
        objectName: "addTouch"
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
