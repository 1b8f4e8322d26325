import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The PIN block of the settings screen when a PIN is set: the lock switch with its texts and,
// while the lock is on, the way to change the PIN. A tap of the switch is announced to the
// holder with the switch's new state; a tap of the change box asks the bus for the PIN change.
Column {
    id: group
    objectName: "pinChangeGroup"

    property string pinText: ""
    property string enableHeaderText: ""
    property string enableMessageText: ""
    readonly property alias toggleMobileFirst: toggle
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal checkItemClick(string itemName, bool selected)

    function showHideResetPinSection(show) {
        resetPart.visible = show
    }

    width: parent ? parent.width : 0
    spacing: 8 * scaleFactor
    topPadding: 12 * scaleFactor
    leftPadding: 15 * scaleFactor
    rightPadding: 15 * scaleFactor

    BexaLabel {
        objectName: "pinHeader"
        width: group.width - group.leftPadding - group.rightPadding
        styleName: "text12HelveticaBold"
        text: group.pinText
    }

    Item {
        width: group.width - group.leftPadding - group.rightPadding
        height: Math.max(switchTexts.height, toggle.height)

        Column {
            id: switchTexts
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.rightMargin: 10 * group.scaleFactor
            spacing: 2 * group.scaleFactor
            BexaLabel {
                objectName: "pinSwitchHeader"
                width: parent.width
                wrapMode: Text.WordWrap
                styleName: "text12HelveticaBold"
                text: group.enableHeaderText
            }
            BexaLabel {
                objectName: "pinSwitchText"
                width: parent.width
                wrapMode: Text.WordWrap
                text: group.enableMessageText
            }
        }

        MobileToggleButton {
            id: toggle
            objectName: "pinSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onSelectionChange: group.checkItemClick(group.objectName, toggle.selected)
        }
    }

    Column {
        id: resetPart
        objectName: "resetPinPart"
        width: group.width - group.leftPadding - group.rightPadding
        spacing: 4 * group.scaleFactor

        BexaLabel {
            objectName: "resetPinHeader"
            width: parent.width
            styleName: "text12HelveticaBold"
            text: Texts.rstg_pin_reset
        }
        BexaLabel {
            objectName: "resetPinText"
            width: parent.width
            wrapMode: Text.WordWrap
            text: Texts.settings_pin_subtext
        }
        SettingsFieldBox {
            objectName: "changePinBox"
            width: parent.width
            label: Texts.change_pin
            onTapped: Bus.raise(ViewEvent.SHOW_PINVIEW)
        }
    }

    Rectangle {
        objectName: "pinSeparator"
        width: group.width - group.leftPadding - group.rightPadding
        height: Math.max(1, group.scaleFactor)
        color: "#D0D0D0"
    }
}
