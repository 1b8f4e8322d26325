import QtQuick
import QtQuick.Templates as T
import Bexa.Shell
import Bexa.Controls

// The skin of right-to-left and Thai fields: the platform's native text entry stands behind it
// on phones; here the field's own text shows, narrowed as the native field is, with the prompt
// drawn by a label in the upright Times style of right-to-left markets.
Item {
    id: skin

    required property T.TextField host
    readonly property var metrics: rule.skinMetrics(StyleSheet.densityClass)
    readonly property real cornerRadius: metrics.cornerEllipse / 2
    readonly property real ownScale: metrics.ownScale

    implicitWidth: metrics.defaultWidth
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

    BexaLabel {
        objectName: "promptDisplay"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: skin.host.leftPadding
        anchors.rightMargin: skin.host.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: skin.host.prompt !== "" && skin.host.text === "" /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
        text: skin.host.prompt /* qmllint disable type */ // a BexaTextInput's own property; the skin cannot name that type (the field makes the skin: a cyclic type reference)
        styleName: "text15TimesItalic"
        color: StyleSheet.color("bexaTextInput", "promptColor", "#8C8C8C")
        horizontalAlignment: skin.host.horizontalAlignment
        elide: Text.ElideRight
    }
}
