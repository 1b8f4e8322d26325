import QtQuick
import Bexa.Shell

// One figure of the dashboard: a value above its caption, and an optional second caption.
Column {
    property string value: ""
    property string caption: ""
    property string note: ""
    // A second value line under the first (the deadline's time).
    property string detail: ""
    property color textColor: "#000000"
    readonly property real scaleFactor: StyleSheet.scaleFactor

    Text {
        objectName: "value"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 16 * parent.scaleFactor
        color: parent.textColor
        text: parent.value
    }
    Text {
        objectName: "detail"
        visible: parent.detail !== ""
        textFormat: Text.PlainText
        color: parent.textColor
        text: parent.detail
    }
    Text {
        objectName: "caption"
        textFormat: Text.PlainText
        color: parent.textColor
        text: parent.caption
    }
    Text {
        objectName: "note"
        visible: parent.note !== ""
        textFormat: Text.PlainText
        text: parent.note
    }
}
