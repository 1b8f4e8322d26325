import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A circular progress indicator: a white ring with a pink arc that grows clockwise from the
// top, and the percent text in its middle. setProgress(loaded, total) draws the arc;
// percentString is the caller's whole percent ("66" shows "66%", in the market's digits). The
// count label ("3 of 12", joined by textOf) is kept up to date but never shown. A total of 0 or
// less draws no arc.
Item {
    id: bar

    property string percentString: "0"
    property string textOf: ""
    readonly property alias drawingLayer: drawingLayer
    readonly property alias ring: ring
    readonly property alias progressArc: progressArc
    readonly property alias percentLabel: percentLabel
    readonly property alias countLabel: countLabel
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real lineWidth: 5 * scaleFactor

    function countText(loaded, total) {
        return String(loaded) + " " + textOf + " " + String(total)
    }

    function setProgress(loaded, total) {
        progressArc.sweep(loaded, total)
        countLabel.text = countText(loaded, total)
    }

    function resetProgressBar() {
        percentString = "0"
        progressArc.endAngle = progressArc.startAngle
    }

    onTextOfChanged: countLabel.text = countText(0, 0)

    Item {
        id: drawingLayer
        objectName: "drawingLayer"
        width: bar.width
        height: bar.height

        // The strokes reach half a line beyond the circle, so each arc item is that much larger.
        ArcStroke {
            id: ring
            objectName: "ring"
            x: -bar.lineWidth
            y: -bar.lineWidth
            width: bar.width + 2 * bar.lineWidth
            height: bar.height + 2 * bar.lineWidth
            margin: bar.lineWidth
            lineWidth: bar.lineWidth
            color: RectUtilConstants.COLOR_WHITE_UINT
            startAngle: 270
            endAngle: 630
        }

        ArcStroke {
            id: progressArc
            objectName: "progressArc"
            x: -bar.lineWidth
            y: -bar.lineWidth
            width: bar.width + 2 * bar.lineWidth
            height: bar.height + 2 * bar.lineWidth
            margin: bar.lineWidth
            lineWidth: bar.lineWidth
            color: RectUtilConstants.COLOR_PINK_RESET
            startAngle: 270
            endAngle: 270
        }
    }

    BexaLabel {
        id: percentLabel
        objectName: "percentLabel"
        anchors.centerIn: parent
        styleName: "text23HelveticaBold"
        color: "#FFFFFF"
        text: MarketDigits.of(bar.percentString) + MarketDigits.percentSign()
    }

    BexaLabel {
        id: countLabel
        objectName: "countLabel"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height * 0.6
        styleName: "text14HelveticaNormal"
        color: "#FFFFFF"
    }
}
