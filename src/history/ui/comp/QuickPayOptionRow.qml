import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// One payment option: its marker, the amount and a note under it. Disabled rows are dimmed
// and ignore taps.
Item {
    id: row
    property string amount: ""
    property string note: ""
    property bool selected: false
    readonly property real scaleFactor: StyleSheet.scaleFactor
    signal picked()

    height: Math.max(marker.height, texts.height) + 8 * scaleFactor
    opacity: enabled ? 1 : 0.4

    Rectangle {
        id: marker
        objectName: "marker"
        width: 18 * row.scaleFactor
        height: width
        radius: width / 2
        // Anchored, not placed, so that right-to-left markets mirror it to the start edge.
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: row.selected ? "#7B1FA2" : "#E0E0E0"
        property string styleName: row.selected ? "selectedIndicatorIcon" : "lightGreyIndicatorIcon"
    }
    Column {
        id: texts
        anchors.left: marker.right
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        BexaLabel {
            width: parent.width
            textFormat: Text.PlainText
            styleName: "text16HelveticaBold"
            text: row.amount
        }
        BexaLabel {
            width: parent.width
            visible: row.note !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.note
        }
    }
    TapHandler {
        enabled: row.enabled
        onTapped: row.picked()
    }
}
