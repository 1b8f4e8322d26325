import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The product-number field of the quick add screens: a rounded box with a number field filled
// on the app's number pad and a tappable icon beside it. The last value given or typed is also
// what comes back when the pad closes with nothing typed; an empty value stays empty. Every
// write of displayText raises textChange; a tap on the icon raises iconClick and opens no pad.
Item {
    id: box

    property alias displayText: quantity.displayText
    property string textPrompt: ""
    property string iconPlacement: "right"
    property bool isIconVisible: true
    property int gap: 10
    property int cornerRadius: 8
    property string textStyleName: ""
    property bool isTextEditable: true
    // The box's style class: "backColor" and "strokeColor".
    property string styleName: ""

    readonly property alias numberField: numberField
    readonly property alias icon: icon
    readonly property real scaleFactor: StyleSheet.scaleFactor

    property string placement: "right"
    property int effectiveGap: 10
    readonly property int g: Math.floor(effectiveGap * scaleFactor)

    signal textChange()
    signal iconClick()
    signal keyboardActivate()
    signal keyboardDeactivate()

    function styleColor(name, fallback) {
        void StyleSheet.revision
        return styleName === "" ? fallback : StyleSheet.color(styleName, name, fallback)
    }

    onIconPlacementChanged: {
        if (iconPlacement !== "")
            placement = iconPlacement
    }
    onGapChanged: {
        if (gap !== 0)
            effectiveGap = gap
    }
    onTextPromptChanged: {
        if (textPrompt !== "")
            numberField.promptText = textPrompt
    }
    onTextStyleNameChanged: {
        if (textStyleName !== "")
            numberField.styleName = textStyleName
    }
    Component.onCompleted: {
        if (iconPlacement !== "")
            placement = iconPlacement
        if (gap !== 0)
            effectiveGap = gap
        if (textPrompt !== "")
            numberField.promptText = textPrompt
        if (textStyleName !== "")
            numberField.styleName = textStyleName
    }

    QuantityTextState {
        id: quantity
        onTextChange: {
            numberField.displayText = quantity.displayText
            numberField.promptText = quantity.displayText
            box.textChange()
        }
    }

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        radius: box.cornerRadius / 2
        color: box.styleColor("strokeColor", "#C6C6C6")

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: Math.max(0, box.cornerRadius / 2 - 1)
            color: box.styleColor("backColor", "#F1F1F1")
        }
    }

    LabelInput {
        id: numberField
        objectName: "numberField"
        verticalAlignment: Text.AlignVCenter
        // Set, so that right to left the digits start at the right.
        horizontalAlignment: Text.AlignLeft
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: box.g / 2
        anchors.bottomMargin: box.g / 2
        anchors.left: parent.left
        anchors.leftMargin: box.isIconVisible && box.placement === "left"
                            ? 40 * box.scaleFactor + box.g : box.g
        width: {
            const rightGap = box.isIconVisible && box.placement !== "left"
                             ? icon.anchors.rightMargin + icon.width + box.g : box.g
            const available = Math.max(0, box.width - anchors.leftMargin - rightGap)
            // Never wider than the application less the quick add screen's other parts.
            const limit = AppConstants.appWidth - 196 * box.scaleFactor
            return AppConstants.appWidth > 0 ? Math.min(available, Math.max(0, limit)) : available
        }
        onUpdateInput: quantity.displayText = numberField.controller.text
        onKeyboardActivate: box.keyboardActivate()
        onKeyboardDeactivate: box.keyboardDeactivate()
    }

    GraphicBitmapImage {
        id: icon
        objectName: "icon"
        z: 1
        visible: box.isIconVisible
        style: "quickAddSearchIcon"
        width: StyleSheet.number("quickAddSearchIcon", "width", 24) * box.scaleFactor
        height: StyleSheet.number("quickAddSearchIcon", "height", 24) * box.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: box.g / 1.5
        anchors.leftMargin: box.g / 1.5
        onClicked: box.iconClick()
    }

    // One edge at a time: an icon anchored on both sides for a moment would keep the stretched
    // width when the placement changes back.
    states: State {
        name: "iconLeft"
        when: box.placement === "left"
        AnchorChanges {
            target: icon
            anchors.right: undefined
            anchors.left: box.left /* qmllint disable type */ // AnchorChanges takes an anchor line here; Qt 6.4 types it as a script
        }
    }
}
