import QtQuick
import Bexa.Shell
import Bexa.Controls

// One row of a two-row choice: the selected or the empty indicator and its text. Taps are
// reported only while the row is tappable.
CheckBoxWithTextSticker {
    id: row

    property string label: ""
    property bool selected: false
    property bool tappable: true

    signal tapped()

    function indicator() {
        void StyleSheet.revision
        const name = row.selected ? "selectedIndicatorIcon" : "whiteCircleIndicatorIcon"
        return StyleSheet.hasClass(name) ? StyleSheet.image(name) : ""
    }

    height: 36 * scaleFactor
    // At the start edge of its column: the right one right to left.
    anchors.left: parent ? parent.left : undefined
    onSelectedChanged: setStikerImage(indicator())
    onLabelChanged: setStikerText(label)
    onClicked: {
        if (row.tappable)
            row.tapped()
    }
    Component.onCompleted: {
        setStikerImage(indicator())
        setStikerText(label)
        setStikerTextStyle("text14HelveticaNormal")
    }
}
