import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// One product of a product-list offer: the image when the product has one (the texts start at
// the left edge otherwise), line number, description, price and the quantity field. The row
// holds nothing of its own: it shows its record and reports every change of the field to the
// add sequence.
Item {
    id: row

    property OfferDetailEntry entry: null
    property OfferAddFlow flow: null
    property string maxQtyErrorText: ""
    property string productQuantity: ""
    property int maxQnty: 999
    readonly property var product: entry ? entry.product : ({})
    readonly property bool hasImage: entry !== null && entry.imageUrl !== ""
    readonly property alias quantityBox: box
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor
    readonly property real imageSide: 50 * scaleFactor

    signal keypadOpened(Item row)

    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: Math.max(texts.height, hasImage ? imageSide : 0, box.height) + 2 * gap

    CachedImage {
        id: image
        objectName: "itemImage"
        visible: row.hasImage
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        y: row.gap
        width: row.imageSide
        height: row.imageSide
        source: row.hasImage ? row.entry.imageUrl : ""
    }

    Column {
        id: texts
        objectName: "texts"
        anchors.left: row.hasImage ? image.right : parent.left
        anchors.leftMargin: row.gap
        anchors.right: box.left
        anchors.rightMargin: row.gap
        y: row.gap
        spacing: 3 * row.scaleFactor

        BexaLabel {
            objectName: "lineLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text14HelveticaBold"
            maximumLineCount: 1
            elide: Text.ElideRight
            text: MarketDigits.of(row.product.lineNr || "")
        }
        BexaLabel {
            objectName: "descriptionLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaNormal"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: MarketDigits.of(row.product.lineDescTxt || "")
        }
        BexaLabel {
            objectName: "priceLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaBold"
            text: row.entry ? row.entry.priceText : ""
        }
    }

    OfferEntryQuantityBox {
        id: box
        anchors.right: parent.right
        anchors.rightMargin: row.gap
        anchors.verticalCenter: parent.verticalCenter
        entry: row.entry
        flow: row.flow
        displayLabel: row.productQuantity
        maxQnty: row.maxQnty
        maxQntyErrorText: row.maxQtyErrorText
        onKeypadOpened: row.keypadOpened(row)
    }

    LineComp {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
    }
}
