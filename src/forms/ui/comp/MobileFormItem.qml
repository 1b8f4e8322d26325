import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The labelled single-line text field of the forms, also used alone (search boxes): its text
// input txt and a prompt label over it that shows while the field is empty. This is the part
// the controls rely on; the form item's own rules (validation, errors, read-back) build on it.
Item {
    id: item

    readonly property alias txt: input
    property bool isTransparentBackground: false
    property string prompt: ""
    property color promptColor: "#8C8C8C"
    property real promptOpacity: 1
    property string promptFontFamily: ""
    property bool promptVisible: true

    function setPromptColor(color) {
        promptColor = color
    }

    function setPromptOpacity(opacity) {
        promptOpacity = opacity
    }

    // Thai, Georgian and Chinese take their own face; right-to-left markets keep the style's.
    function setPromptFontFamily(family) {
        if (AppConstants.isRtl)
            return
        languageFont.styleName = family
        promptFontFamily = languageFont.fontFamily !== "" ? languageFont.fontFamily : family
    }

    function setPromptVisibility(visible) {
        promptVisible = visible
    }

    implicitWidth: parent ? parent.width : input.implicitWidth
    implicitHeight: input.implicitHeight

    BexaLabelRule {
        id: languageFont
    }

    Rectangle {
        objectName: "itemBox"
        anchors.fill: parent
        visible: !item.isTransparentBackground
        radius: 4
        color: "#FFFFFF"
        border.color: "#CACACA"
    }

    BexaTextInput {
        id: input
        anchors.fill: parent
    }

    Text {
        objectName: "promptLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: input.leftPadding
        anchors.rightMargin: input.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: item.promptVisible && item.prompt !== "" && input.text === ""
        text: item.prompt
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: item.promptColor
        opacity: item.promptOpacity
        horizontalAlignment: input.horizontalAlignment
        // Placed and aligned as the field's own text, which right-to-left markets keep unmirrored.
        LayoutMirroring.enabled: input.forceLeftToRight ? false : undefined
        font: {
            const face = StyleSheet.font(input.styleName, item.promptFontFamily)
            return Qt.font({family: item.promptFontFamily === "" ? input.font.family : face.family,
                            pixelSize: input.font.pixelSize, bold: input.font.bold,
                            italic: input.font.italic})
        }
    }
}
