import QtQuick
import QtQuick.Templates as T
import Bexa.Shell
import Bexa.Controls

// The text field's own skin: the field's box, a border graphic sized by the density class, a
// focus ring and the prompt, which shows exactly while the field is empty. The text itself is
// the field's, laid inside the paddings.
Item {
    id: skin

    required property T.TextField host
    readonly property var metrics: rule.skinMetrics(StyleSheet.densityClass)
    readonly property real cornerRadius: metrics.cornerEllipse / 2
    // What the field's own text layout needs beyond its characters.
    readonly property real widthAllowance: 10

    implicitWidth: host.maxChars > 0 /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
                   ? Math.max(1, host.font.pixelSize - 2) * host.maxChars + host.leftPadding
                     + host.rightPadding + widthAllowance
                   : metrics.defaultWidth
    implicitHeight: host.topPadding + sample.height + host.bottomPadding

    BexaTextInputRule {
        id: rule
    }

    TextMetrics {
        id: sample
        font: skin.host.font
        text: "Wj"
    }

    Rectangle {
        objectName: "contentBackground"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: skin.host.contentBackgroundColor /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
        opacity: skin.host.contentBackgroundAlpha /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
    }

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        visible: skin.host.borderVisible /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
        radius: skin.cornerRadius
        color: "transparent"
        border.width: skin.metrics.borderThickness
        border.color: StyleSheet.color("bexaTextInput", "borderColor", "#9A9A9A")
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        visible: skin.host.activeFocus && skin.host.focusAlpha > 0 /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
        radius: skin.cornerRadius
        color: "transparent"
        opacity: skin.host.focusAlpha /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
        border.width: 2 * skin.metrics.borderThickness
        border.color: StyleSheet.color("bexaTextInput", "focusColor", "#ED008C")
    }

    Text {
        objectName: "promptDisplay"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: skin.host.leftPadding
        anchors.rightMargin: skin.host.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: skin.host.prompt !== "" && skin.host.text === "" /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
        text: skin.host.prompt /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
        textFormat: Text.PlainText
        font: skin.host.font
        color: StyleSheet.color("bexaTextInput", "promptColor", "#8C8C8C")
        horizontalAlignment: skin.host.horizontalAlignment
        elide: Text.ElideRight
    }
}
