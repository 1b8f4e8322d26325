import QtQuick
import Bexa.Controls

// The text area's skin for typing right-to-left and Thai text: the text itself is Qt's own
// (it lays out both), the prompt is a label of its own, upright in right-to-left layouts. The
// prompt takes no taps, so a tap on it reaches the text.
Item {
    id: skin

    property string prompt: ""
    property bool showPrompt: true
    property string promptStyleName: "text15TimesItalic"
    property int promptAlignment: Text.AlignLeft
    property color promptColor: "#7F7F7F"
    readonly property alias promptDisplay: promptDisplay

    BexaLabel {
        id: promptDisplay
        objectName: "promptDisplay"
        width: skin.width
        styleName: skin.promptStyleName
        text: skin.prompt
        color: skin.promptColor
        visible: skin.showPrompt && skin.prompt !== ""
        horizontalAlignment: skin.promptAlignment
        wrapMode: Text.Wrap
        enabled: false
    }
}
