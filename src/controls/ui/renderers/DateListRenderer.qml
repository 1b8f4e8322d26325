pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Bexa.Shell
import Bexa.Controls

// A row of the date spinner's middle wheel: its text, and five lines as high as the row that
// give the wheel a light-dark-light edge on its left and a light-dark edge on its right.
Item {
    id: row
    objectName: "dateListRenderer"

    required property var modelData
    required property int index
    property string textStyleName: "text18HelveticaNormal"
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property var edgeLines: [
        { x: 1 * scaleFactor, color: "#B9C4C8" },
        { x: 2 * scaleFactor, color: "#000000" },
        { x: 4 * scaleFactor, color: "#ADBBC1" },
        { x: width - 3 * scaleFactor, color: "#ADBBC1" },
        { x: width - 1 * scaleFactor, color: "#000000" }
    ]

    width: Tumbler.tumbler ? Tumbler.tumbler.width : implicitWidth
    height: Tumbler.tumbler ? Tumbler.tumbler.height / Tumbler.tumbler.visibleItemCount : 40 * scaleFactor

    Repeater {
        model: row.edgeLines
        Rectangle {
            objectName: "edgeLine"
            required property var modelData
            x: modelData.x
            width: 2 * row.scaleFactor
            height: row.height
            color: modelData.color
        }
    }

    BexaLabel {
        anchors.centerIn: parent
        styleName: row.textStyleName
        text: row.modelData
        opacity: row.Tumbler.tumbler ? 1 - Math.abs(row.Tumbler.displacement) / (row.Tumbler.tumbler.visibleItemCount / 2) : 1
    }
}
