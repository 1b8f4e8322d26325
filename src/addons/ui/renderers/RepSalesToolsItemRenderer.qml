import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Addons

// One sales tool of the representative catalogue: line number, short description, brochure
// price and the quantity box.
Rectangle {
    id: row

    property var record: ({})
    property string priceText: ""
    property string productQuantity: ""
    property string maxQtyErrorText: ""
    property int maxQnty: 999
    property int currQty: 0
    readonly property alias quantityBox: box
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor

    signal quantityEdited(string text)

    function refreshQuantity(value) {
        box.reset(value)
    }

    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: Math.max(texts.height, box.height) + 2 * gap
    color: "#F1F1F1"

    // Aligned to the left on purpose: an alignment set on the labels turns with a right-to-left
    // layout, where Latin item names would otherwise stay at the left.
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        anchors.right: box.left
        anchors.rightMargin: row.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3 * row.scaleFactor

        BexaLabel {
            objectName: "lineLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            text: MarketDigits.of(row.record.lineNr || "")
        }
        BexaLabel {
            objectName: "descriptionLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: row.record.lineNrShrtDescTxt || ""
        }
        BexaLabel {
            objectName: "priceLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text12HelveticaBold"
            text: row.priceText
        }
    }

    AddOnQuantityBox {
        id: box
        anchors.right: parent.right
        anchors.rightMargin: row.gap
        anchors.verticalCenter: parent.verticalCenter
        displayLabel: row.productQuantity
        maxQnty: row.maxQnty
        maxQntyErrorText: row.maxQtyErrorText
        onQuantityEdited: text => {
            const value = parseInt(text, 10)
            row.currQty = isNaN(value) ? 0 : value
            row.quantityEdited(text)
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
