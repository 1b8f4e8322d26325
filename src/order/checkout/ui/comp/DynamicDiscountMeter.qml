import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Checkout

// The percentage meter: a fixed scale of discount percentages in steps of 5 between the
// market's two limits, filled up to the order's current percentage. The free space of the bar
// is shared equally before, between and after the scale labels.
Item {
    id: meter
    objectName: "dynamicDiscountMeter"

    property var dataProvider
    property string nextSalesTargetMessage: ""
    property string qualifyingTotalMessage: ""
    property string marketConfigMessage: ""
    property int lowerLimit: 0
    property int upperLimit: 0

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real inset: 15 * scaleFactor
    readonly property real contentWidth: Math.max(0, width - 2 * inset)
    readonly property var texts: geometry.meterTexts(dataProvider, nextSalesTargetMessage,
                                                     qualifyingTotalMessage)
    readonly property var labels: geometry.scale(lowerLimit, upperLimit, contentWidth)
    property var placed: ({})
    readonly property alias percentGroup: percentGroup

    // After every layout pass: the gaps from the labels' widths, then the fill and the arrow.
    function relayout() {
        const widths = []
        for (let i = 0; i < labelRepeater.count; ++i) {
            const label = labelRepeater.itemAt(i)
            widths.push(label ? label.implicitWidth : 0)
        }
        placed = geometry.scaleMeter(dataProvider, lowerLimit, upperLimit, contentWidth, widths)
    }

    // A place counted from the bar's start edge, the right one right to left.
    function fromStart(x, itemWidth) {
        return AppConstants.isRtl ? contentWidth - x - itemWidth : x
    }

    implicitHeight: mainContainer.height + 10 * scaleFactor
    onContentWidthChanged: relayout()
    Component.onCompleted: relayout()

    DiscountMeterGeometry {
        id: geometry
    }

    Column {
        id: mainContainer
        objectName: "mainContainer"
        x: meter.inset
        width: meter.contentWidth
        spacing: 10 * meter.scaleFactor

        BexaLabel {
            id: summaryLabel
            objectName: "summaryLabel"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            color: "#EA088A"
            text: meter.texts.nextAward
        }
        Item {
            id: discountContainer
            objectName: "discountContainer"
            width: parent.width
            height: backgroundRect.height + arrowImage.height

            Rectangle {
                id: backgroundRect
                objectName: "backgroundRect"
                width: parent.width
                height: 27 * meter.scaleFactor
                radius: 5 * meter.scaleFactor
                border.width: 1
                border.color: "#999999"
                color: "#FFFFFF"
            }
            // Anchored, so that right to left the bar fills from the right.
            MeterFill {
                id: fillRect
                objectName: "fillRect"
                anchors.left: parent.left
                visible: width > 0
                width: meter.placed.fillWidth || 0
                height: backgroundRect.height
                radius: 5 * meter.scaleFactor
                fullyFilled: meter.placed.fullyFilled === true
            }
            Row {
                id: percentGroup
                objectName: "percentGroup"
                x: meter.fromStart(meter.placed.gap || 0, width)
                y: 9 * meter.scaleFactor
                spacing: meter.placed.gap || 0
                Repeater {
                    id: labelRepeater
                    model: meter.labels
                    delegate: BexaLabel {
                        required property string modelData
                        textFormat: Text.PlainText
                        styleName: "text12HelveticaNormal"
                        text: modelData
                    }
                    onItemAdded: Qt.callLater(meter.relayout) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                }
            }
            StyleableBitmapImage {
                id: arrowImage
                objectName: "arrowImage"
                x: meter.fromStart(meter.placed.arrowX || 0, width)
                y: backgroundRect.height
                width: 16 * meter.scaleFactor
                height: 10 * meter.scaleFactor
                visible: meter.placed.showArrow === true
                styleName: "discountMeterArrowImage"
            }
        }
        BexaLabel {
            objectName: "currentLevelLabel"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: meter.texts.qualifying
        }
        BexaLabel {
            objectName: "marketConfigLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            color: "#999999"
            text: meter.marketConfigMessage
        }
    }
}
