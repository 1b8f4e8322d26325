import QtQuick
import Bexa.Controls
import Bexa.Forms

// The label item: one line of text inside a form.
Item {
    id: item

    property MobileFormItemLabelRule rule: MobileFormItemLabelRule {}
    readonly property alias lblPrompt: lblPrompt

    implicitWidth: parent ? parent.width : 200
    implicitHeight: lblPrompt.implicitHeight

    BexaLabel {
        id: lblPrompt
        objectName: "lblPrompt"
        width: parent.width
        styleName: "text14HelveticaNormal"
        wrapMode: Text.WordWrap
        text: item.rule.shownText
    }
}
