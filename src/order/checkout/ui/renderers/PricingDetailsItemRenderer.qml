pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Shell
import Bexa.Order.Checkout

// One priced line of the pricing details: the picture and page at the left, the line's texts
// from 87 points in, the availability beside the quantity and the prices on lines of their own
// with their values 15 from the right. Left to right in every market; read-only.
// The screen lays every line out at once: the row keeps to plain texts and few bindings, with
// the fonts and pictures of a style object shared by the list.
Rectangle {
    id: row
    objectName: "pricingDetailsItemRenderer"

    property var rowData: ({})
    // The label styles, shared by the rows of a list; a row without them makes its own.
    property PricingLineStyles lineStyles: null
    readonly property PricingLineStyles styles: lineStyles ? lineStyles : ownStyles
    property PricingLineStyles ownStyles: null
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property var prices: rowData.prices || []

    Component.onCompleted: {
        if (!row.lineStyles)
            row.ownStyles = ownStylesComponent.createObject(row)
    }

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    color: "#F1F1F1"
    height: texts.height + (20 + 20 + 65) * scaleFactor

    Component {
        id: ownStylesComponent
        PricingLineStyles {}
    }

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
    Text {
        objectName: "page"
        anchors.top: picture.bottom
        anchors.horizontalCenter: picture.horizontalCenter
        textFormat: Text.PlainText
        font: row.styles.smallFont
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

        Text {
            objectName: "lineNumber"
            visible: row.rowData.lineNumberShown === true
            textFormat: Text.PlainText
            font: row.styles.smallFont
            color: row.styles.smallColor
            text: row.rowData.lineNumber || ""
        }
        Text {
            objectName: "campaign"
            textFormat: Text.PlainText
            font: row.styles.smallFont
            color: row.styles.smallColor
            text: row.rowData.campaign || ""
        }
        Text {
            objectName: "name"
            width: row.width / 2
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font: row.styles.bodyBoldFont
            color: row.styles.bodyBoldColor
            text: row.rowData.name || ""
        }
        // The quantity, with the availability picture and text 10 after it on the same line,
        // placed on the quantity's label itself (no holder items per row).
        Text {
            id: quantity
            objectName: "quantity"
            textFormat: Text.PlainText
            font: row.styles.smallFont
            color: row.styles.smallColor
            text: row.rowData.quantity || ""
            Image {
                id: indicator
                objectName: "availability"
                visible: row.rowData.availabilityShown === true
                x: quantity.implicitWidth + 10 * row.scaleFactor
                y: (quantity.height - height) / 2
                width: 12 * row.scaleFactor
                height: width
                mirror: row.styles.picturesMirrored
                source: visible ? row.styles.indicator(row.rowData.availabilityIcon) : ""
                Text {
                    objectName: "availabilityText"
                    x: indicator.width + 4 * row.scaleFactor
                    y: -indicator.y
                    textFormat: Text.PlainText
                    font: row.styles.smallFont
                    color: row.rowData.availabilityColor || "#666666"
                    text: row.rowData.availabilityText || ""
                }
            }
        }
        // Up to three prices, each its label with the value at the right edge placed on it.
        PricingPriceLine {
            index: 0
        }
        PricingPriceLine {
            index: 1
        }
        PricingPriceLine {
            index: 2
        }
    }
    // The separator: a plain rectangle along the bottom.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }

    component PricingPriceLine: Text {
        required property int index
        readonly property var price: row.prices[index]
        objectName: "price"
        visible: price !== undefined
        width: texts.width
        textFormat: Text.PlainText
        font: row.styles.smallFont
        color: row.styles.smallColor
        text: visible ? price.label : ""
        Text {
            objectName: "priceValue"
            anchors.right: parent.right
            textFormat: Text.PlainText
            font: row.styles.smallBoldFont
            color: row.styles.smallBoldColor
            text: parent.visible ? parent.price.value : ""
        }
    }
}
