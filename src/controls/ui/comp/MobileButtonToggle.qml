import QtQuick
import Bexa.Shell
import Bexa.Controls

// The two-button Yes/No choice, which may also be left with neither side chosen. A tap on a
// side chooses it; a tap on the chosen side un-chooses it unless isSelectionRequired. Each
// choice is reported with change ("onChange"), a choice set in code at the next property pass;
// listeners read isYesSelected, isNoSelected and selectedLabel. Drawn by its two-button skin.
Item {
    id: toggle
    objectName: "mobileButtonToggle"

    property alias yesButtonLabel: rule.yesButtonLabel
    property alias noButtonLabel: rule.noButtonLabel
    property alias isYesSelected: rule.isYesSelected
    property alias isNoSelected: rule.isNoSelected
    property alias isSelectionRequired: rule.isSelectionRequired
    readonly property alias selectedLabel: rule.selectedLabel
    readonly property alias rule: rule
    readonly property alias skin: skin

    signal change()

    implicitWidth: 100
    implicitHeight: 30

    MobileButtonToggleRule {
        id: rule
        onChange: toggle.change()
    }

    MobileTwoButtonToggleSkin {
        id: skin
        anchors.fill: parent
        hostComponent: toggle
        yesLabel.text: rule.yesText
        noLabel.text: rule.noText
    }

    // Each label is one tap target.
    MouseArea {
        objectName: "yesTapArea"
        parent: skin.yesLabel
        anchors.fill: parent
        onClicked: rule.tapYes()
    }

    MouseArea {
        objectName: "noTapArea"
        parent: skin.noLabel
        anchors.fill: parent
        onClicked: rule.tapNo()
    }
}
