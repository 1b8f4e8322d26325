import QtQuick
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The text area item: the error line above a white box holding the text area, the prompt that
// stands in the box while it is empty and the optional mark. Holders outside forms set the
// sizes of grp and lblPrompt and read txt.
Item {
    id: item

    property MobileFormTextAreaItemRule rule: MobileFormTextAreaItemRule {}
    readonly property alias grp: grp
    readonly property alias txt: txt
    readonly property alias lblPrompt: lblPrompt
    readonly property alias lblOptional: lblOptional
    readonly property alias lblError: lblError
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real errorSpace: lblError.visible ? lblError.implicitHeight + 4 * scaleFactor : 0

    implicitWidth: parent ? parent.width : 300
    implicitHeight: errorSpace + grp.height

    Component.onCompleted: rule.viewCompleted()

    Connections {
        target: item.rule
        function onAreaTextPushed(text) {
            txt.text = text
        }
    }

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

    Rectangle {
        id: grp
        objectName: "grp"
        y: item.errorSpace
        width: parent.width
        height: txt.height + 10 * item.scaleFactor
        color: "#FFFFFF"
        radius: 9 * item.scaleFactor
        border.width: 1.2 * item.scaleFactor
        border.color: item.rule.errorShown ? "#F30129" : "#D5D5D5"

        BexaTextArea {
            id: txt
            objectName: "txt"
            x: 5 * item.scaleFactor
            y: 5 * item.scaleFactor
            width: parent.width - 10 * item.scaleFactor
            maxChars: item.rule.areaMaxChars
            editable: item.rule.areaEditable
            opacity: item.rule.areaEditable ? 1 : 0.5
            onTextChanged: item.rule.edited(text)
            onFocusOut: item.rule.focusOut(text)
        }

        BexaLabel {
            id: lblPrompt
            objectName: "lblPrompt"
            x: 15 * item.scaleFactor
            y: 12 * item.scaleFactor
            width: grp.width - 30 * item.scaleFactor
            visible: item.rule.promptShown
            styleName: item.rule.promptStyleName
            color: "#8C8C8C"
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: item.rule.shownPrompt
        }

        BexaLabel {
            id: lblOptional
            objectName: "lblOptional"
            anchors.right: parent.right
            anchors.rightMargin: 10 * item.scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * item.scaleFactor
            visible: item.rule.optionalShown
            styleName: "text12TimesItalic"
            color: "#8C8C8C"
            textFormat: Text.PlainText
            text: item.rule.shownOptional
        }

        MouseArea {
            anchors.fill: parent
            enabled: item.rule.tapFocusesArea
            onClicked: txt.textDisplay.forceActiveFocus()
        }
    }
}
