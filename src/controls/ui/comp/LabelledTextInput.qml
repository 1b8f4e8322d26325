import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The quantity box: a caption, a separator and a number field filled on the app's number pad,
// in a rounded box. A quantity above maxQnty shows an error line above the box ("<error>:<max>")
// and turns its border red; the value itself is kept and reaches the owner like any other.
// displayText "" is kept as "0"; every write raises textChange.
Item {
    id: box

    property string displayLabel: ""
    property alias displayText: quantity.displayText
    property string labelPrompt: ""
    property alias maxQnty: quantity.maxQnty
    property string maxQntyErrorText: ""
    property string prodLimitText: ""
    property string labelPlacement: "right"
    property int gap: 2
    property bool showSeparator: true
    property real labelWidth: -1
    property string labelStyleName: ""
    property string textStyleName: ""
    property string errorStyleName: ""
    property string labelStyle: ""
    property int maxInputChar: 3
    property bool isTextEditable: true
    // The box's style class: "separatorSource", "backColor" and "strokeColor".
    property string styleName: ""

    readonly property bool errorShown: quantity.overMax
    readonly property alias numberField: numberField
    readonly property alias caption: caption
    readonly property alias frame: frame
    readonly property alias errorLine: errorLine
    readonly property color errorColor: "#F30129"
    readonly property real scaleFactor: StyleSheet.scaleFactor

    property string placement: "right"
    property int effectiveGap: 2
    readonly property int g: Math.floor(effectiveGap * scaleFactor)

    signal textChange()
    signal keyboardActivate()
    signal keyboardDeactivate()

    function styleColor(name, fallback) {
        void StyleSheet.revision
        return styleName === "" ? fallback : StyleSheet.color(styleName, name, fallback)
    }

    onLabelPlacementChanged: {
        if (labelPlacement !== "")
            placement = labelPlacement
    }
    onGapChanged: {
        if (gap !== 0)
            effectiveGap = gap
    }
    onLabelStyleNameChanged: {
        if (labelStyleName !== "")
            caption.styleName = labelStyleName
    }
    onTextStyleNameChanged: {
        if (textStyleName !== "")
            numberField.styleName = textStyleName
    }
    onErrorStyleNameChanged: {
        if (errorStyleName !== "")
            errorText.styleName = errorStyleName
    }
    onLabelPromptChanged: {
        if (labelPrompt !== "")
            numberField.promptText = labelPrompt
    }
    Component.onCompleted: {
        if (labelPlacement !== "")
            placement = labelPlacement
        if (gap !== 0)
            effectiveGap = gap
        if (labelStyleName !== "")
            caption.styleName = labelStyleName
        if (textStyleName !== "")
            numberField.styleName = textStyleName
        if (errorStyleName !== "")
            errorText.styleName = errorStyleName
        if (labelPrompt !== "")
            numberField.promptText = labelPrompt
    }

    QuantityTextState {
        id: quantity
        emptyText: "0"
        onTextChange: {
            numberField.displayText = quantity.displayText
            box.textChange()
        }
        onOverMaxChanged: {
            if (!overMax)
                return
            // The error texts are those of the moment the line appears.
            errorText.text = box.maxQntyErrorText
            limit.text = MarketDigits.of(box.prodLimitText)
        }
    }

    Rectangle {
        id: frame
        objectName: "frame"
        y: box.errorShown ? errorLine.y + errorLine.height + 5 * box.scaleFactor : 0
        width: box.width
        height: box.height
        radius: 4
        color: box.errorShown ? box.errorColor : box.styleColor("strokeColor", "#CACACA")

        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            anchors.margins: 1
            radius: 3
            color: box.styleColor("backColor", "#F1F1F1")
        }
    }

    // The message is never cut: the text takes the room the colon and the limit leave and
    // wraps when it needs more; the colon and the limit follow its last line.
    Item {
        id: errorLine
        objectName: "errorLine"
        anchors.left: parent.left
        width: box.width
        height: errorText.height
        visible: box.errorShown

        BexaLabel {
            id: errorText
            objectName: "errorText"
            property real lastLineEnd: 0
            property real lastLineTop: 0
            anchors.left: parent.left
            width: Math.max(0, Math.min(Math.ceil(errorWidth.advanceWidth), box.width
                                        - colon.implicitWidth - limit.implicitWidth - 1.5 * box.scaleFactor))
            // Set, not implied, so that right-to-left markets mirror it with the line.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: box.errorColor
            onLineLaidOut: line => {
                lastLineEnd = line.x + line.implicitWidth
                lastLineTop = line.y
            }

            TextMetrics {
                id: errorWidth
                font: errorText.font
                text: errorText.text
            }
        }
        BexaLabel {
            id: colon
            anchors.left: parent.left
            anchors.leftMargin: Math.min(errorText.lastLineEnd, errorText.width) + 0.5 * box.scaleFactor
            y: errorText.lastLineTop + 0.5 * box.scaleFactor
            text: ":"
            styleName: "text11HelveticaNormal"
            color: box.errorColor
        }
        BexaLabel {
            id: limit
            objectName: "errorLimit"
            anchors.left: colon.right
            anchors.leftMargin: 1 * box.scaleFactor
            y: colon.y
            styleName: "text11HelveticaNormal"
            color: box.errorColor
        }
    }

    BexaLabel {
        id: caption
        objectName: "caption"
        text: box.displayLabel
        maximumLineCount: 1
        elide: Text.ElideRight
        width: {
            const wanted = box.labelWidth >= 0 ? box.labelWidth : implicitWidth
            if (box.placement !== "left")
                return wanted
            // The room between the box's leading edge and the separator, on either reading side.
            const room = box.LayoutMirroring.enabled ? box.width - separator.x - separator.width
                                                     : separator.x
            return Math.max(0, Math.min(wanted, room - 5 * box.g))
        }
        y: box.errorShown ? errorLine.height + 20 * box.scaleFactor : (box.height - height) / 2
        anchors.right: box.placement === "left" ? undefined : parent.right
        anchors.rightMargin: 5 * box.g
        anchors.left: box.placement === "left" ? parent.left : undefined
        anchors.leftMargin: 5 * box.g
    }

    Image {
        id: separator
        objectName: "separator"
        visible: box.showSeparator
        source: {
            void StyleSheet.revision
            return box.styleName === "" ? "" : StyleSheet.image(box.styleName, "separatorSource")
        }
        width: implicitWidth * box.scaleFactor
        height: implicitHeight * box.scaleFactor
        y: box.errorShown ? errorLine.height + 15 * box.scaleFactor : (box.height - height) / 2
        anchors.right: box.placement === "left" ? undefined : caption.left
        anchors.rightMargin: box.g
        anchors.left: box.placement === "left" ? parent.left : undefined
        anchors.leftMargin: 60 * box.scaleFactor
    }

    LabelInput {
        id: numberField
        objectName: "numberField"
        maxChars: box.maxInputChar
        width: box.placement === "left" ? 30 * box.scaleFactor : undefined
        y: box.errorShown ? errorLine.height + 20 * box.scaleFactor : (box.height - height) / 2
        horizontalAlignment: box.labelStyle === "left" ? Text.AlignLeft
                             : box.labelStyle === "right" ? Text.AlignRight : Text.AlignHCenter
        anchors.left: box.placement === "left" ? undefined : parent.left
        anchors.leftMargin: 1
        anchors.right: box.placement === "left" ? parent.right : separator.left
        anchors.rightMargin: box.placement === "left" ? 5 * box.scaleFactor : box.g
        onUpdateInput: quantity.displayText = numberField.controller.text
        onKeyboardActivate: box.keyboardActivate()
        onKeyboardDeactivate: box.keyboardDeactivate()
    }

    // A tap anywhere opens the pad with an empty entry, as a tap on the number does.
    MouseArea {
        objectName: "boxTouchArea"
        anchors.fill: parent
        onClicked: {
            numberField.displayText = ""
            numberField.tap()
        }
    }
}
