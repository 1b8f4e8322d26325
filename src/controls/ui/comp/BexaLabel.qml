import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The one text label of the app. Its style name picks size, family and variant from the style
// sheet, and the label's per-language rule may give it another style and a font of its own
// (Thai, Georgian, Chinese; upright styles in right-to-left markets). Reading styleName back
// gives the style the label really got. Text is plain unless a caller asks otherwise.
Text {
    id: label

    property alias styleName: rule.styleName
    readonly property alias fontFamilyStyle: rule.fontFamily
    // Slanted left to right only, as the italic styles are: Arabic has no slanted letters, and
    // a slanted face draws it as empty boxes.
    property bool slanted: false

    textFormat: Text.PlainText
    color: {
        void StyleSheet.revision
        return StyleSheet.color(rule.styleName, "color", "#000000")
    }
    font: {
        void StyleSheet.revision
        return rule.slant(StyleSheet.font(rule.styleName, rule.fontFamily),
                          label.slanted && !AppConstants.isRtl)
    }

    BexaLabelRule {
        id: rule
    }
}
