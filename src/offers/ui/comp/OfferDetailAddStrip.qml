import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// The full-width add button at the foot of an offer detail pop-over, under a shadow strip; it
// follows the add sequence's rule.
Item {
    id: strip

    property OfferAddFlow flow: null
    readonly property alias addButton: addButton
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: parent ? parent.width : 320 * scaleFactor
    height: addButton.height + 20 * scaleFactor

    Rectangle {
        objectName: "shadowStrip"
        anchors.bottom: parent.top
        width: parent.width
        height: 4 * strip.scaleFactor
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#33000000" }
        }
    }
    StyleableButton {
        id: addButton
        objectName: "addButton"
        anchors.centerIn: parent
        width: parent.width - 20 * strip.scaleFactor
        height: 40 * strip.scaleFactor
        label: Texts.chk_btn_add_to_order
        enabled: strip.flow ? strip.flow.addEnabled : false
        onClicked: strip.flow.addTapped()
    }
}
