import QtQuick
import Bexa.Shell
import Bexa.Controls

// One priced line of the pricing details: the picture and page at the left, the line's texts
// from 87 points in, the availability beside the quantity and the prices on lines of their own
// with their values 15 from the right. Left to right in every market; read-only.
Rectangle {
    id: row
    objectName: "pricingDetailsItemRenderer"

    property var rowData: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    color: "#F1F1F1"
    height: texts.height + (20 + 20 + 65) * scaleFactor

    Image {
        id: picture
        objectName: "picture"
        x: 10 * row.scaleFactor
        y: 20 * row.scaleFactor
        width: row.width * 0.17
        height: 50 * row.scaleFactor
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: row.rowData.picture || ""
    }
    BexaLabel {
        objectName: "page"
        anchors.top: picture.bottom
        anchors.horizontalCenter: picture.horizontalCenter
        textFormat: Text.PlainText
        styleName: "text12HelveticaNormal"
        color: "#999999"
        text: row.rowData.page || ""
    }
    Column {
        id: texts
        objectName: "texts"
        x: 87 * row.scaleFactor
        y: 20 * row.scaleFactor
        width: row.width - x - 15 * row.scaleFactor
        spacing: 3 * row.scaleFactor

        BexaLabel {
            objectName: "lineNumber"
            visible: row.rowData.lineNumberShown === true
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.rowData.lineNumber || ""
        }
        BexaLabel {
            objectName: "campaign"
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.rowData.campaign || ""
        }
        BexaLabel {
            objectName: "name"
            width: row.width / 2
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            text: row.rowData.name || ""
        }
        Row {
            spacing: 10 * row.scaleFactor
            BexaLabel {
                objectName: "quantity"
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                text: row.rowData.quantity || ""
            }
            Row {
                objectName: "availability"
                visible: row.rowData.availabilityShown === true
                spacing: 4 * row.scaleFactor
                StyleableBitmapImage {
                    width: 12 * row.scaleFactor
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    styleName: row.rowData.availabilityIcon || "greyIndicatorIcon"
                }
                BexaLabel {
                    objectName: "availabilityText"
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaNormal"
                    color: row.rowData.availabilityColor || "#666666"
                    text: row.rowData.availabilityText || ""
                }
            }
        }
        Repeater {
            model: row.rowData.prices || []
            delegate: Item {
                required property var modelData
                objectName: "price"
                width: texts.width
                height: priceLabel.implicitHeight
                BexaLabel {
                    id: priceLabel
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaNormal"
                    text: parent.modelData.label
                }
                BexaLabel {
                    objectName: "priceValue"
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaBold"
                    text: parent.modelData.value
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }
}
