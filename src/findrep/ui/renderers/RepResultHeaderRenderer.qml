import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A ring's header row: in map mode the ring's distance text and its count, otherwise the
// list's title. It does not react to taps.
Rectangle {
    id: renderer
    objectName: "repResultHeader"

    property bool showGoogleMapinRepResult: false
    property string googleMapHeaderText: ""
    property var row: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property string headerText: showGoogleMapinRepResult
                                         ? (row.distance || "") + " (" + (row.groupTotal || 0) + ")"
                                         : googleMapHeaderText

    width: ListView.view ? ListView.view.width : 300
    height: 34 * scaleFactor
    color: "#ED008C"

    BexaLabel {
        objectName: "headerLabel"
        anchors.left: parent.left
        anchors.leftMargin: 15 * renderer.scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 15 * renderer.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text14HelveticaBold"
        color: "#FFFFFF"
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: renderer.headerText
    }
}
