import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The labelled one-line text field: the error line, the framed box with the input txt, the
// prompt shown while the field is empty and the optional mark, and the sales leader box of the
// recruiter field. Its rule holds the value and the checks; a form gives the rule it made, a
// screen using the field alone gets one of its own. Holders may style txt and listen to it.
Item {
    id: item

    property MobileFormItemRule rule: MobileFormItemRule {}
    readonly property alias txt: input
    readonly property alias txtSalesName: salesInput
    readonly property alias lblError: lblError
    readonly property alias lblPrompt: lblPrompt
    readonly property alias lblOptional: lblOptional
    property bool isTransparentBackground: false
    // The prompt of a holder that uses the field alone.
    property string prompt: ""
    property color promptColor: "#8C8C8C"
    property real promptOpacity: 1
    property bool promptVisible: true
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real errorSpace: lblError.visible ? lblError.implicitHeight + 4 * scaleFactor : 0
    readonly property color errorColor: "#F30129"
    readonly property real boxHeight: Math.max(0, height - item.errorSpace
                                                  - (salesBox.visible ? salesBox.height : 0))

    function setPromptColor(color) {
        promptColor = color
    }

    function setPromptOpacity(opacity) {
        promptOpacity = opacity
    }

    function setPromptFontFamily(family) {
        rule.setPromptFontFamily(family)
    }

    function setPromptVisibility(visible) {
        promptVisible = visible
    }

    // The logical prompt faces of the rule, as text styles of the style sheet.
    function promptFont(family) {
        if (family === "times_italic" || family === "")
            return StyleSheet.font("text14TimesItalic")
        if (family === "times_normal")
            return StyleSheet.font("text14TimesNormal")
        return StyleSheet.font("text14TimesNormal", family)
    }

    implicitWidth: parent ? parent.width : input.implicitWidth
    implicitHeight: item.errorSpace + input.implicitHeight
                    + (salesBox.visible ? salesBox.height : 0)

    onIsTransparentBackgroundChanged: rule.isTransparentBackground = isTransparentBackground

    Component.onCompleted: {
        rule.viewCompleted()
        if (rule.forceArabic)
            Qt.callLater(() => input.skinName = "RTLStageTextInputSkin") /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }

    Connections {
        target: item.rule
        function onInputTextPushed(text) {
            input.text = text
        }
    }

    BexaLabel {
        id: lblError
        objectName: "lblError"
        width: parent.width
        visible: item.rule.errorShown
        styleName: "text12HelveticaNormal"
        color: item.errorColor
        wrapMode: Text.WordWrap
        text: item.rule.errorText
    }

    Item {
        id: grp
        objectName: "grp"
        y: item.errorSpace
        width: parent.width
        height: item.boxHeight

        Rectangle {
            objectName: "itemBox"
            anchors.fill: parent
            visible: !item.isTransparentBackground
            radius: 9 * item.scaleFactor
            color: "#FFFFFF"
        }

        BexaTextInput {
            id: input
            objectName: "txt"
            anchors.fill: parent
            enabled: item.rule.inputEnabled
            opacity: enabled ? 1 : 0.5
            displayAsPassword: item.rule.inputMasked
            maxChars: item.rule.inputMaxChars
            onTextChanged: item.rule.inputChanged(text)
            onTextEdited: item.rule.typed(text)
            onFocusOut: item.rule.focusOut()
        }

        // The frame is drawn over the input, whose own background would cover it.
        Rectangle {
            objectName: "itemFrame"
            anchors.fill: parent
            visible: !item.isTransparentBackground
            radius: 9 * item.scaleFactor
            color: "transparent"
            border.width: 1.2 * item.scaleFactor
            border.color: item.rule.errorFrame ? item.errorColor : "#D5D5D5"
        }

        Text {
            id: lblPrompt
            objectName: "promptLabel"
            anchors.left: parent.left
            anchors.right: lblOptional.visible ? lblOptional.left : parent.right
            anchors.leftMargin: input.leftPadding
            anchors.rightMargin: input.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: item.promptVisible && text !== "" && input.text === ""
            // A prompt may be a number (the sales leader's account): it reads in the market's digits.
            text: MarketDigits.of(item.prompt !== "" ? item.prompt : item.rule.shownPrompt)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: item.promptColor
            opacity: item.promptOpacity
            horizontalAlignment: input.horizontalAlignment
            // Placed and aligned as the field's own text, which right-to-left markets keep unmirrored.
            LayoutMirroring.enabled: input.forceLeftToRight ? false : undefined
            font: {
                void StyleSheet.revision
                return item.promptFont(item.rule.promptFontFamily)
            }
        }

        BexaLabel {
            id: lblOptional
            objectName: "lblOptional"
            // Beside the prompt, so on the side the prompt takes.
            LayoutMirroring.enabled: input.forceLeftToRight ? false : undefined
            anchors.right: parent.right
            anchors.rightMargin: input.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: item.rule.optionalShown && item.rule.optionalTxt !== ""
            styleName: "text12HelveticaNormal"
            color: "#8C8C8C"
            text: item.rule.optionalTxt
            font: StyleSheet.font("text12HelveticaNormal", item.rule.optionalFontFamily)
        }

        MouseArea {
            anchors.fill: parent
            enabled: item.rule.tapFocusesInput
            visible: enabled
            onClicked: input.forceActiveFocus()
        }
    }

    Item {
        id: salesBox
        objectName: "salesLeaderGrp"
        y: grp.y + grp.height
        width: parent.width
        height: visible ? 46 * item.scaleFactor : 0
        visible: item.rule.salesLeaderShown

        Rectangle {
            anchors.fill: salesInput
            radius: 9 * item.scaleFactor
            color: "#FFFFFF"
            border.width: 1.2 * item.scaleFactor
            border.color: item.rule.errorFrame ? item.errorColor : "#D5D5D5"
        }

        BexaTextInput {
            id: salesInput
            objectName: "txtSalesName"
            anchors.fill: parent
            anchors.topMargin: 6 * item.scaleFactor
            readOnly: true
            text: item.rule.salesLeaderText
            font: StyleSheet.font("text15TimesItalic")
            onFocusOut: item.rule.focusOut()
        }
    }
}
