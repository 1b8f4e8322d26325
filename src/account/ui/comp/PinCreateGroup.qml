import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The PIN block of the settings screen when no PIN is set: its texts and a box that opens the
// PIN set-up screen from the settings.
Column {
    id: group
    objectName: "pinCreateGroup"

    property string pinText: ""
    property string pinHeaderText: ""
    property string pinMessageText: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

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
    BexaLabel {
        objectName: "createPinHeader"
        width: group.width - group.leftPadding - group.rightPadding
        wrapMode: Text.WordWrap
        styleName: "text12HelveticaBold"
        text: group.pinHeaderText
    }
    BexaLabel {
        objectName: "createPinText"
        width: group.width - group.leftPadding - group.rightPadding
        wrapMode: Text.WordWrap
        text: group.pinMessageText
    }
    SettingsFieldBox {
        objectName: "createPinBox"
        width: group.width - group.leftPadding - group.rightPadding
        onTapped: Bus.raise(PageNavigationEvents.CHANGE_VIEW,
                            { "view": "RepLockView", "openFrom": "SettingsView" })
    }
    Rectangle {
        objectName: "createPinSeparator"
        width: group.width - group.leftPadding - group.rightPadding
        height: Math.max(1, group.scaleFactor)
        color: "#D0D0D0"
    }
}
