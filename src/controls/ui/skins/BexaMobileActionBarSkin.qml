import QtQuick
import Bexa.Shell
import Bexa.Controls

// The look of the bar at the top of a view: flat light grey with a thin half-transparent line
// along its bottom. The line's weight and the title's horizontal padding follow the density
// class; the title, navigation and action contents go in the bar as children.
Item {
    id: bar

    readonly property int densityClass: StyleSheet.densityClass
    readonly property real lineWeight: SkinMetrics.actionBarLineWeight(densityClass)
    readonly property real titlePadding: SkinMetrics.actionBarTitlePadding(densityClass)
    readonly property alias line: line

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: "#F1F1F1"
    }

    Rectangle {
        id: line
        objectName: "bottomLine"
        width: bar.width
        height: bar.lineWeight
        y: SkinMetrics.actionBarLineY(bar.height, bar.densityClass) - height / 2
        color: Qt.rgba(0xB3 / 255, 0xB3 / 255, 0xB3 / 255, 0.5)
    }
}
