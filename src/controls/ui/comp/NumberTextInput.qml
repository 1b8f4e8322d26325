import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The small framed quantity box of the product variation rows: a number field of at most three
// digits, filled on the app's number pad, in a rounded frame that always keeps its own size.
// Every write of displayText raises textChange, also of the value it already has.
Item {
    id: box

    property alias displayText: quantity.displayText
    property string labelPrompt: ""
    property string textStyleName: ""
    // The box's style class: "backColor" and "strokeColor".
    property string styleName: ""

    // The device's keyboard panel; when it goes away the box takes the input focus, so the
    // focus leaves the text field that had called it.
    property QtObject inputPanel: Qt.inputMethod
    readonly property alias numberField: numberField
    readonly property real boxWidth: 54 * AppConstants.scaleFactor
    readonly property real boxHeight: 40 * AppConstants.scaleFactor

    signal textChange()
    signal keyboardActivate()
    signal keyboardDeactivate()

    function styleColor(name, fallback) {
        void StyleSheet.revision
        return styleName === "" ? fallback : StyleSheet.color(styleName, name, fallback)
    }

    // Whatever size its user gives, the box keeps its own.
    function keepSize() {
        if (width !== boxWidth)
            width = boxWidth
        if (height !== boxHeight)
            height = boxHeight
    }

    width: boxWidth
    height: boxHeight
    onWidthChanged: Qt.callLater(keepSize) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    onHeightChanged: Qt.callLater(keepSize) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    onBoxWidthChanged: keepSize()
    onBoxHeightChanged: keepSize()
    onLabelPromptChanged: numberField.promptText = labelPrompt
    onTextStyleNameChanged: {
        if (textStyleName !== "")
            numberField.styleName = textStyleName
    }
    Component.onCompleted: {
        numberField.promptText = labelPrompt
        if (labelPrompt !== "" && quantity.displayText === "")
            numberField.displayText = labelPrompt
        if (textStyleName !== "")
            numberField.styleName = textStyleName
    }

    Connections {
        target: box.inputPanel
        function onVisibleChanged() {
            if (!box.inputPanel.visible) /* qmllint disable type */ // Qt.inputMethod is a QInputMethod; Qt 6.4 types it as QObject
                box.forceActiveFocus()
        }
    }

    QuantityTextState {
        id: quantity
        onTextChange: {
            numberField.displayText = quantity.displayText
            box.textChange()
        }
    }

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        // A corner size of 8 is the corner ellipse's width: a radius of 4.
        radius: 4
        color: box.styleColor("strokeColor", "#CACACA")

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 3
            color: box.styleColor("backColor", "#F1F1F1")
        }
    }

    LabelInput {
        id: numberField
        objectName: "numberField"
        anchors.centerIn: parent
        maxChars: 3
        horizontalAlignment: Text.AlignHCenter
        onUpdateInput: quantity.displayText = numberField.controller.text
        onKeyboardActivate: box.keyboardActivate()
        onKeyboardDeactivate: box.keyboardDeactivate()
    }

    // A tap anywhere in the box opens the pad through the number field, with an empty entry.
    MouseArea {
        objectName: "boxTouchArea"
        anchors.fill: parent
        onClicked: {
            numberField.displayText = ""
            numberField.tap()
        }
    }
}
