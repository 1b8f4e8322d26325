import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Checkout

// The level meter: a bar scaled by the order-value thresholds of the discount levels, filled
// up to the order's qualifying total, with the levels' percentages as marks and an arrow under
// the end of the fill. Data and texts are set once, before the meter is shown.
Item {
    id: meter
    objectName: "discountMeter"

    property var dataProvider
    property string nextSalesTargetMessage: ""
    property string qualifyingTotalMessage: ""
    property string marketConfigMessage: ""

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real inset: 15 * scaleFactor
    readonly property var texts: geometry.meterTexts(dataProvider, nextSalesTargetMessage,
                                                     qualifyingTotalMessage)
    readonly property var placed: geometry.levelMeter(dataProvider, backgroundRect.width,
                                                      currPercentLabel.implicitWidth,
                                                      arrowImage.width)
    readonly property bool built: placed.showFill || placed.showArrow || placed.showQualifying
                                  || placed.showCurrentMark

    implicitHeight: marketConfigLabel.y + marketConfigLabel.height + 10 * scaleFactor

    DiscountMeterGeometry {
        id: geometry
    }

    BexaLabel {
        id: summaryLabel
        objectName: "summaryLabel"
        x: meter.inset
        width: meter.width - 2 * meter.inset
        visible: meter.placed.showNextAward && text !== ""
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaBold"
        color: "#EA088A"
        text: meter.texts.nextAward
    }
    Rectangle {
        id: backgroundRect
        objectName: "backgroundRect"
        x: meter.inset
        y: (summaryLabel.visible ? summaryLabel.implicitHeight : 0) + 10 * meter.scaleFactor
        width: meter.width - 2 * meter.inset
        height: 27 * meter.scaleFactor
        radius: 5 * meter.scaleFactor
        border.width: 1
        border.color: "#999999"
        color: "#FFFFFF"

        MeterFill {
            id: fillRect
            objectName: "fillRect"
            visible: meter.placed.showFill
            width: meter.placed.fillWidth
            height: parent.height
            radius: 5 * meter.scaleFactor
            fullyFilled: meter.placed.fullyFilled
        }
        BexaLabel {
            id: currPercentLabel
            objectName: "currPercentLabel"
            y: 9 * meter.scaleFactor
            x: meter.placed.currentMarkX
            visible: meter.placed.showCurrentMark
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: meter.texts.currentMark
        }
        BexaLabel {
            objectName: "lvl1PercentLabel"
            y: 9 * meter.scaleFactor
            x: meter.placed.level1MarkRight - width
            visible: meter.placed.showLevel1Mark
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: meter.texts.level1Mark
        }
        BexaLabel {
            objectName: "lvl2PercentLabel"
            y: 9 * meter.scaleFactor
            x: meter.placed.level2MarkRight - width
            visible: meter.placed.showLevel2Mark
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: meter.texts.level2Mark
        }
    }
    StyleableBitmapImage {
        id: arrowImage
        objectName: "arrowImage"
        x: meter.placed.arrowX
        y: backgroundRect.y + backgroundRect.height
        width: 16 * meter.scaleFactor
        height: 10 * meter.scaleFactor
        visible: meter.placed.showArrow
        styleName: "discountMeterArrowImage"
    }
    BexaLabel {
        id: currentLevelLabel
        objectName: "currentLevelLabel"
        x: meter.inset
        y: backgroundRect.y + backgroundRect.height + 15 * meter.scaleFactor
        width: meter.width - 2 * meter.inset
        visible: meter.placed.showQualifying
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: meter.texts.qualifying
    }
    BexaLabel {
        id: marketConfigLabel
        objectName: "marketConfigLabel"
        x: meter.inset
        y: currentLevelLabel.visible ? currentLevelLabel.y + currentLevelLabel.height
                                         + 5 * meter.scaleFactor
                                     : backgroundRect.y + backgroundRect.height + 10 * meter.scaleFactor
        width: meter.width - 2 * meter.inset
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text12HelveticaNormal"
        color: "#999999"
        text: meter.marketConfigMessage
    }
}
