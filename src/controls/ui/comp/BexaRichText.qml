import QtQuick
import Bexa.Shell
import Bexa.Controls

// Formatted text read as HTML, for the texts that come as such (HTML check boxes and content,
// the outage notice). A service's HTML is given as html, which passes RichTextFilter before the
// text layout sees it: only simple formatting and links, nothing fetched, bounded in length and
// depth. Its style name picks size, family and variant from the style sheet, and
// the label's per-language rule (BexaLabelRule) may give it another style and a font of its
// own, so labels and rich texts of one screen match. Reading styleName back gives the style it
// really got.
TextEdit {
    id: richText
    objectName: "bexaRichText"

    property string html
    property alias styleName: rule.styleName
    readonly property alias fontFamilyStyle: rule.fontFamily
    property bool editable: false

    text: RichTextFilter.filtered(html)
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    readOnly: !editable
    selectByMouse: editable
    color: {
        void StyleSheet.revision
        return StyleSheet.color(rule.styleName, "color", "#000000")
    }
    font: {
        void StyleSheet.revision
        return StyleSheet.font(rule.styleName, rule.fontFamily)
    }

    BexaLabelRule {
        id: rule
    }
}
