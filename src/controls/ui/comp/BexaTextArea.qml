import QtQuick
import QtQuick.Controls
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The multi-line text entry box: white, borderless, 160 high, black text at 16, areaWidth
// percent of its parent wide, scrolling when the text grows. Fonts, alignment and skin are
// settled once, when it is created, from the market, language, direction and device of that
// moment (BexaTextAreaRule); in right-to-left markets it lays out left to right with the text
// on the right. Text is plain; maxChars (0: no limit) stops typing at that many characters.
BexaFlickable {
    id: area
    objectName: "bexaTextArea"

    property real areaWidth: 100
    property alias text: input.text
    property string prompt: ""
    property int maxChars: 0
    property bool editable: true
    readonly property alias textDisplay: input
    readonly property alias skin: nativeSkin
    readonly property alias rule: rule
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal focusOut()

    width: parent ? parent.width * areaWidth / 100 : implicitWidth
    height: 160 * scaleFactor
    contentWidth: width
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Component.onCompleted: {
        rule.settle(scaleFactor)
        if (rule.layoutLeftToRight) {
            area.LayoutMirroring.enabled = false
            area.LayoutMirroring.childrenInherit = true
        }
        if (rule.alignRight)
            input.horizontalAlignment = TextEdit.AlignRight
    }

    BexaTextAreaRule {
        id: rule
    }

    TextArea.flickable: TextArea {
        id: input
        objectName: "textDisplay"

        // The length last accepted: what typing may grow from.
        property int acceptedLength: 0

        color: "#000000"
        font: rule.font
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        readOnly: !area.editable
        placeholderText: rule.nativeSkin ? "" : area.prompt
        background: Rectangle {
            objectName: "contentBackground"
            color: "#FFFFFF"
            border.width: 0
        }

        // The limit holds back typing only: a longer text handed in (a prefill) is kept whole,
        // and typing into it adds nothing. What was typed beyond the room left is taken back
        // from before the cursor, where it went in.
        onTextChanged: {
            const grown = length - acceptedLength
            const room = Math.max(0, area.maxChars - acceptedLength)
            if (area.maxChars > 0 && activeFocus && grown > room) {
                remove(cursorPosition - (grown - room), cursorPosition)
                return
            }
            acceptedLength = length
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                area.focusOut()
        }

        RTLStageTextTextAreaSkin {
            id: nativeSkin
            objectName: "nativeSkin"
            x: input.leftPadding
            y: input.topPadding
            width: input.width - input.leftPadding - input.rightPadding
            visible: rule.nativeSkin
            prompt: area.prompt
            showPrompt: input.length === 0 && !input.preeditText
            promptStyleName: rule.promptStyleName
            promptAlignment: rule.alignRight ? Text.AlignRight : Text.AlignLeft
            promptColor: input.placeholderTextColor
        }
    }
}
