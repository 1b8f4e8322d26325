pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The look of the developer text overlay: the added lines on red across the top of the screen.
// The first tap on it asks the application controller to remove it.
Item {
    id: skin

    required property TestPopupView popup
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property bool tapped: false

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: lines.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: "#FF0000"
    }

    Column {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right

        Repeater {
            model: skin.popup.lines
            delegate: BexaLabel {
                required property string modelData
                width: 300 * skin.scaleFactor
                styleName: "text13HelveticaNormal"
                wrapMode: Text.Wrap
                text: modelData
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (skin.tapped)
                return
            skin.tapped = true
            Bus.raise(AppEvent.REMOVE_TEXT_IN_TEST_POPUP_VIEW)
        }
    }
}
