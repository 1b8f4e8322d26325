import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The empty-state row of a list: its label centred, up to three lines, in a row half the
// screen high. A tap does nothing.
Item {
    id: row

    property var rowData: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property real screenHeight: ListView.view ? ListView.view.height : 400 * scaleFactor

    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: screenHeight / 2

    BexaLabel {
        objectName: "noDataLabel"
        anchors.centerIn: parent
        width: parent.width - 40 * row.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        styleName: "text16HelveticaNormal"
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        text: row.rowData.label || ""
    }
}
