pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Shell

// One figure of the dashboard: a value above its caption, and an optional second caption. Its
// texts wrap within the width its row gives it, on the leading side.
Column {
    id: figure

    property string value: ""
    property string caption: ""
    property string note: ""
    // A second value line under the first (the deadline's time).
    property string detail: ""
    property color textColor: "#000000"
    readonly property real scaleFactor: StyleSheet.scaleFactor

    component FigureText: Text {
        width: figure.width
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        color: figure.textColor
    }

    FigureText {
        objectName: "value"
        font.bold: true
        font.pixelSize: 16 * figure.scaleFactor
        text: figure.value
    }
    FigureText {
        objectName: "detail"
        visible: figure.detail !== ""
        text: figure.detail
    }
    FigureText {
        objectName: "caption"
        text: figure.caption
    }
    FigureText {
        objectName: "note"
        visible: figure.note !== ""
        color: "#000000"
        text: figure.note
    }
}
