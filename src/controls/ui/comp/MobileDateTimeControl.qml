import QtQuick
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The date panel of the date picker's menu: a bar with the cancel and done buttons over the
// date spinner. Its texts and locale are set once, when it is created. The age window and the
// date to show are handed in through minDifference, maxDifference and selectedDate (applied
// at the next property pass); done reports the spinner's date, cancel nothing, and neither
// closes anything by itself. It always runs left to right.
Item {
    id: panel
    objectName: "mobileDateTimeControl"

    property alias minDifference: rule.minDifference
    property alias maxDifference: rule.maxDifference
    property alias selectedDate: rule.selectedDate
    readonly property alias rule: rule
    readonly property alias cancelPickerButton: cancelPickerButton
    readonly property alias donePickerButton: donePickerButton
    readonly property alias dateSpinner: dateSpinner
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real barHeight: 54 * scaleFactor
    readonly property real maxHeight: barHeight + dateSpinner.height + 10 * scaleFactor

    signal done(var selectedDate)
    signal cancel()

    width: parent ? parent.width : 0
    height: maxHeight
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: {
        rule.setUp()
        cancelPickerButton.label = Texts.global_button_cancel
        donePickerButton.label = Texts.quick_add_done
    }

    MobileDateTimeControlRule {
        id: rule
        onDone: date => panel.done(date)
        onCancel: panel.cancel()
    }

    Rectangle {
        anchors.fill: parent
        color: "#F4F4F4"
    }

    Rectangle {
        objectName: "buttonBar"
        width: parent.width
        height: panel.barHeight
        color: "#FFFFFF"

        StyleableButton {
            id: cancelPickerButton
            objectName: "cancelPickerButton"
            styleName: "greyStylableButton"
            anchors.left: parent.left
            anchors.leftMargin: 10 * panel.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            onClicked: rule.cancelTapped()
        }

        StyleableButton {
            id: donePickerButton
            objectName: "donePickerButton"
            anchors.right: parent.right
            anchors.rightMargin: 10 * panel.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            onClicked: rule.doneTapped()
        }
    }

    BexaDateSpinner {
        id: dateSpinner
        logic: rule.spinner
        x: 10 * panel.scaleFactor
        y: panel.barHeight + 5 * panel.scaleFactor
        width: panel.width - 20 * panel.scaleFactor
    }
}
