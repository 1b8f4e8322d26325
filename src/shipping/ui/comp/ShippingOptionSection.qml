import QtQuick
import Bexa.Shell
import Bexa.Controls

// One order option of the delivery step: a separator, its text, its controls (the children)
// and its error text when there is one.
Column {
    id: section

    property string text: ""
    property string errorText: ""
    default property alias controls: controlsColumn.data
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: parent ? parent.width : implicitWidth
    spacing: 4 * scaleFactor

    LineSeparator { width: section.width }
    ShippingLabel { text: section.text }
    Column {
        id: controlsColumn
        width: section.width
        spacing: 4 * section.scaleFactor
    }
    ShippingLabel {
        objectName: section.objectName + "Error"
        visible: section.errorText !== ""
        color: "#F30129"
        text: section.errorText
    }
}
