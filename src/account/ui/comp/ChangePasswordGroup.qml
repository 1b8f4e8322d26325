import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The password block of the settings screen: where the password is changed, above a line.
Column {
    id: group
    objectName: "changePasswordGroup"

    property string passwardText: ""
    property string passwordMessageText: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: parent ? parent.width : 0
    spacing: 4 * scaleFactor
    topPadding: 12 * scaleFactor
    leftPadding: 15 * scaleFactor
    rightPadding: 15 * scaleFactor

    BexaLabel {
        objectName: "passwordHeader"
        width: group.width - group.leftPadding - group.rightPadding
        wrapMode: Text.WordWrap
        styleName: "text12HelveticaBold"
        text: group.passwardText
    }
    BexaLabel {
        objectName: "passwordText"
        width: group.width - group.leftPadding - group.rightPadding
        wrapMode: Text.WordWrap
        text: group.passwordMessageText
    }
    Rectangle {
        objectName: "passwordSeparator"
        width: group.width - group.leftPadding - group.rightPadding
        height: Math.max(1, group.scaleFactor)
        color: "#D0D0D0"
    }
}
