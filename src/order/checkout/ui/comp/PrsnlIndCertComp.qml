import QtQuick
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The personal-use certification of the review: a title, the market's message and two choice
// buttons, agree and refuse. It starts on refuse ("N") whatever the order holds; tapping the
// button not chosen swaps the choice, tapping the chosen one changes nothing.
Column {
    id: block
    objectName: "prsnlIndCertComp"

    property alias title: prsnlIndTitle.text
    property alias message: prsnlIndMsg.prompt
    property string agreeLabel: ""
    property string refuseLabel: ""
    property string selectedOptionState: "N"
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url chosenImage: StyleSheet.image("selectedIndicatorIcon")
    readonly property url notChosenImage: StyleSheet.image("whiteCircleIndicatorIcon")

    // The block was drawn anew: the review places its terms area again.
    signal redrawn()

    function choose(state) {
        if (selectedOptionState === state)
            return
        selectedOptionState = state
        showChoice()
    }

    function showChoice() {
        agree.setStikerImage(selectedOptionState === "Y" ? chosenImage : notChosenImage)
        refuse.setStikerImage(selectedOptionState === "Y" ? notChosenImage : chosenImage)
        redrawn()
    }

    function destroy() {
        agree.visible = false
        refuse.visible = false
    }

    spacing: 8 * scaleFactor
    Component.onCompleted: showChoice()

    BexaLabel {
        id: prsnlIndTitle
        objectName: "prsnlIndTitle"
        x: 15 * block.scaleFactor
        width: block.width - 30 * block.scaleFactor
        textFormat: Text.PlainText
        styleName: "text16HelveticaBold"
    }
    HtmlContentComp {
        id: prsnlIndMsg
        objectName: "prsnlIndMsg"
        x: 15 * block.scaleFactor
        width: block.width - 30 * block.scaleFactor
    }
    // Anchored, so that right to left the choices start at the right.
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 15 * block.scaleFactor
        spacing: 30 * block.scaleFactor
        CheckBoxWithTextSticker {
            id: agree
            objectName: "agreeButton"
            Component.onCompleted: setStikerText(block.agreeLabel)
            onClicked: block.choose("Y")
        }
        CheckBoxWithTextSticker {
            id: refuse
            objectName: "refuseButton"
            Component.onCompleted: setStikerText(block.refuseLabel)
            onClicked: block.choose("N")
        }
    }
}
