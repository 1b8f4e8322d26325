import QtQuick
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The HTML check box item: the error line above a row of a check box and its prompt, rich text
// whose links open inside the app, framed in red while the error shows.
Item {
    id: item

    property MobileFormHtmlCheckBoxItemRule rule: MobileFormHtmlCheckBoxItemRule {}
    readonly property alias mobileChkBox: mobileChkBox
    readonly property alias textMessaging: textMessaging
    readonly property alias lblError: lblError
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real errorSpace: lblError.visible ? lblError.implicitHeight + 4 * scaleFactor : 0

    implicitWidth: parent ? parent.width : 200
    implicitHeight: item.errorSpace + txt.height

    BexaLabel {
        id: lblError
        objectName: "lblError"
        width: parent.width
        visible: item.rule.errorShown
        styleName: "text12HelveticaNormal"
        color: "#F30129"
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: item.rule.errorText
    }

    Item {
        id: txt
        objectName: "txt"
        y: item.errorSpace
        width: parent.width
        height: Math.max(mobileChkBox.height, textMessaging.implicitHeight) + 12 * item.scaleFactor

        Rectangle {
            anchors.fill: parent
            visible: item.rule.borderShown
            color: "transparent"
            radius: 9 * item.scaleFactor
            border.width: 1.2 * item.scaleFactor
            border.color: "#F30129"
        }

        MobileCheckBox {
            id: mobileChkBox
            objectName: "mobileChkBox"
            x: 8 * item.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            selected: item.rule.boxTicked
            enabled: item.enabled
            onSelectionChange: item.rule.boxTapped(selected)
        }

        BexaRichText {
            id: textMessaging
            objectName: "textMessaging"
            anchors.left: mobileChkBox.right
            anchors.leftMargin: 10 * item.scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * item.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text14HelveticaNormal"
            html: item.rule.promptHtml
            onLinkActivated: link => item.rule.linkTapped(link)
        }
    }
}
