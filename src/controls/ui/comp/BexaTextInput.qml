import QtQuick
import QtQuick.Controls
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The app's single-line text field: a white box without border, black text, 40 units high and
// as wide as its parent. When complete it takes the skin and font of the market's direction and
// language, and its pattern (regex), which then limits the characters that can be typed and is
// tested each time the field loses the focus (ViewEvent "regex_valid" / "regex_invalid" on the
// bus). Styles are properties here; setStyle(name, value) sets them by their style names.
TextField {
    id: input

    property alias regex: pattern.regex
    property bool isChangeEventRedispatch: true
    property alias restrict: restriction.restrict
    property string styleName: ""
    property bool styleNameAssigned: false
    property string prompt: ""
    // Most characters the field takes; 0 is no limit.
    property int maxChars: 0
    property bool displayAsPassword: false
    // The label of the soft keyboard's return key (Qt.EnterKeySearch and the like).
    property int returnKeyType: Qt.EnterKeyDefault
    property string errorString: ""

    property string fontFamily: ""
    property string fontStyle: ""
    property real fontSize: 15 * scaleFactor
    property color contentBackgroundColor: "#FFFFFF"
    property real contentBackgroundAlpha: 1
    property bool borderVisible: false
    property real focusAlpha: 0.55
    property string textAlign: ""
    property string skinName: "BexaTextInputSkin"
    property bool forceLeftToRight: false

    readonly property real scaleFactor: StyleSheet.scaleFactor

    // "change": an edit by the user; "enter": the return key.
    signal change()
    signal enter()
    signal focusIn()
    signal focusOut()
    signal softKeyboardActivate()

    function setStyle(name, value) {
        switch (name) {
        case "color": color = value; break
        case "fontSize": fontSize = value; break
        case "fontFamily": fontFamily = value; break
        case "fontStyle": fontStyle = value; break
        case "textAlign": textAlign = value; break
        case "contentBackgroundColor": contentBackgroundColor = value; break
        case "contentBackgroundAlpha": contentBackgroundAlpha = value; break
        case "focusAlpha": focusAlpha = value; break
        case "borderVisible": borderVisible = value; break
        default: console.warn("BexaTextInput: no style", name)
        }
    }

    function applyRules() {
        if (styleName !== "")
            styleNameAssigned = true
        const restricted = pattern.complete()
        if (restricted !== "")
            restrict = restricted
        const choice = rule.chooseNow()
        skinName = choice.skin /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
        forceLeftToRight = choice.forceLeftToRight
        if (choice.textAlign !== "")
            textAlign = choice.textAlign
        if (styleNameAssigned)
            return
        fontFamily = choice.fontFamily
        if (choice.fontStyle !== "")
            fontStyle = choice.fontStyle
    }

    implicitHeight: 40 * scaleFactor
    width: parent ? parent.width : implicitWidth
    color: "#000000"
    placeholderText: ""
    maximumLength: maxChars > 0 ? maxChars : 32767
    echoMode: displayAsPassword ? TextInput.Password : TextInput.Normal
    EnterKey.type: returnKeyType
    font: rule.font(styleName, fontFamily, fontStyle, fontSize)
    verticalAlignment: TextInput.AlignVCenter
    horizontalAlignment: textAlign === "right" ? TextInput.AlignRight
                         : textAlign === "center" ? TextInput.AlignHCenter : TextInput.AlignLeft
    leftPadding: StyleSheet.number("bexaTextInput", "paddingLeft", 8) * scaleFactor
    topPadding: StyleSheet.number("bexaTextInput", "paddingTop", 4) * scaleFactor
    bottomPadding: StyleSheet.number("bexaTextInput", "paddingBottom", 4) * scaleFactor
    // The native field of the right-to-left skin takes 90 % of the width there, else 95 %.
    rightPadding: {
        const own = StyleSheet.number("bexaTextInput", "paddingRight", 8) * scaleFactor
        if (skinName !== "RTLStageTextInputSkin")
            return own
        const share = AppConstants.isRtl ? 0.9 : 0.95
        return Math.max(own, width - leftPadding - width * share)
    }
    LayoutMirroring.enabled: forceLeftToRight ? false : undefined
    LayoutMirroring.childrenInherit: true
    validator: RestrictValidator {
        id: restriction
    }

    background: Loader {
        sourceComponent: input.skinName === "RTLStageTextInputSkin" ? rtlStageSkin : bexaSkin
    }

    onStyleNameChanged: styleNameAssigned = true
    onTextEdited: {
        if (isChangeEventRedispatch)
            change()
    }
    onAccepted: enter()
    onActiveFocusChanged: {
        if (activeFocus) {
            focusIn()
            return
        }
        pattern.check(text)
        focusOut()
    }
    Component.onCompleted: applyRules()

    Connections {
        target: Qt.inputMethod
        function onVisibleChanged() {
            if (Qt.inputMethod.visible && input.activeFocus) /* qmllint disable type */ // Qt.inputMethod is a QInputMethod; Qt 6.4 types it as QObject
                input.softKeyboardActivate()
        }
    }

    TextInputPattern {
        id: pattern
    }

    BexaTextInputRule {
        id: rule
    }

    Component {
        id: bexaSkin
        BexaTextInputSkin {
            host: input /* qmllint disable unqualified */ // Bound would fix it, but Qt 6.4's Loader refuses bound components
        }
    }

    Component {
        id: rtlStageSkin
        RTLStageTextInputSkin {
            host: input /* qmllint disable unqualified */ // Bound would fix it, but Qt 6.4's Loader refuses bound components
        }
    }
}
