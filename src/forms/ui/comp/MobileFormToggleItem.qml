import QtQuick
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The toggle item: a prompt text on the left of the row and the on/off switch on the right.
// A switch that is not editable ignores taps.
Item {
    id: item

    property MobileFormToggleItemRule rule: MobileFormToggleItemRule {}
    readonly property alias alertToggleSwitch: alertToggleSwitch
    readonly property alias textMessaging: textMessaging
    readonly property real scaleFactor: StyleSheet.scaleFactor

    implicitWidth: parent ? parent.width : 200
    implicitHeight: txt.height

    Item {
        id: txt
        objectName: "txt"
        width: parent.width
        height: Math.max(alertToggleSwitch.height, textMessaging.implicitHeight)
                + 12 * item.scaleFactor

        BexaLabel {
            id: textMessaging
            objectName: "textMessaging"
            anchors.left: parent.left
            anchors.leftMargin: 5 * item.scaleFactor
            anchors.right: parent.right
            // The switch widens to fit its market's words.
            anchors.rightMargin: alertToggleSwitch.width + 10 * item.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text14HelveticaNormal"
            wrapMode: Text.WordWrap
            text: item.rule.shownPrompt
        }

        MobileToggleButton {
            id: alertToggleSwitch
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            selected: item.rule.switchOn
            editable: item.rule.switchEditable
            onSelectionChange: item.rule.switchTapped(selected)
        }
    }
}
