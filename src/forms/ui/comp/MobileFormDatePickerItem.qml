import QtQuick
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The date item: the error line above the date picker field, in a white box with a rounded
// border that turns red while the error shows. A date taken in the picker becomes the value.
Item {
    id: item

    property MobileFormDatePickerItemRule rule: MobileFormDatePickerItemRule {}
    readonly property alias mobileDatePicker: mobileDatePicker
    readonly property alias lblError: lblError
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real errorSpace: lblError.visible ? lblError.implicitHeight + 4 * scaleFactor : 0

    // What the rule's last property pass hands to the picker.
    function applyPicker() {
        mobileDatePicker.dateFormat = rule.pickerDateFormat
        if (rule.pickerSelectedDate && !isNaN(rule.pickerSelectedDate.getTime())) {
            mobileDatePicker.labelField = rule.pickerLabelField
            mobileDatePicker.selectedDate = rule.pickerSelectedDate
        }
        if (rule.pickerPrompt !== "")
            mobileDatePicker.prompt = rule.pickerPrompt
        mobileDatePicker.minDateDifference = rule.pickerMinDateDifference
        mobileDatePicker.maxDateDifference = rule.pickerMaxDateDifference
    }

    implicitWidth: parent ? parent.width : 300
    implicitHeight: errorSpace + box.height
    enabled: rule.itemEnabled

    Component.onCompleted: applyPicker()

    Connections {
        target: item.rule
        function onPickerChanged() {
            item.applyPicker()
        }
    }

    BexaLabel {
        id: lblError
        objectName: "lblError"
        width: parent.width
        visible: item.rule.errorShown
        styleName: "text12HelveticaNormal"
        color: "#F30129"
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: item.rule.errorText
    }

    Rectangle {
        id: box
        objectName: "box"
        readonly property bool errorFrame: item.rule.errorShown
        x: errorFrame ? -1 : 0
        y: item.errorSpace - (errorFrame ? 1 : 0)
        width: parent.width + (errorFrame ? 1 : 0)
        height: mobileDatePicker.height + (errorFrame ? 1 : 0)
        color: "#FFFFFF"
        radius: 9 * item.scaleFactor
        border.width: 1.2 * item.scaleFactor
        border.color: errorFrame ? "#F30129" : "#D5D5D5"
    }

    MobileDatePicker {
        id: mobileDatePicker
        objectName: "mobileDatePicker"
        y: item.errorSpace
        width: parent.width
        onDone: date => item.rule.dateTaken(date)
    }
}
