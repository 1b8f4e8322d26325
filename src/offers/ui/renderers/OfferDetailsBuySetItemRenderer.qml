import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// One item of a buy-set offer: line and description, price, campaign, image (or the small
// placeholder) and the quantity box. The row holds nothing of its own: it shows its entry and
// reports every change of the box to the add sequence, so a recycled row or a switch of sets
// keeps the quantities where they belong.
Item {
    id: row

    property OfferDetailEntry entry: null
    property OfferAddFlow flow: null
    property string maxQtyErrorText: ""
    property string productQuantity: ""
    property int maxQnty: 999
    property string brochureCampgain: ""
    readonly property var product: entry ? entry.product : ({})
    readonly property alias quantityBox: box
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor
    readonly property real imageSide: 50 * scaleFactor

    signal keypadOpened(Item row)

    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: Math.max(texts.height, imageSide, box.height) + 2 * gap

    CachedImage {
        id: image
        objectName: "itemImage"
        visible: row.entry !== null && row.entry.imageUrl !== ""
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        y: row.gap
        width: row.imageSide
        height: row.imageSide
        source: row.entry ? row.entry.imageUrl : ""
    }
    Image {
        objectName: "imagePlaceholder"
        visible: !image.visible
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        y: row.gap
        width: row.imageSide
        height: row.imageSide
        fillMode: Image.PreserveAspectFit
        source: {
            void StyleSheet.revision
            return StyleSheet.image("downloadPlaceHolder")
        }
    }

    Column {
        id: texts
        anchors.left: image.right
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
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: MarketDigits.of((row.product.lineNr || "") + " " + (row.product.lineDescTxt || ""))
        }
        BexaLabel {
            objectName: "priceLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaNormal"
            text: row.entry ? row.entry.priceText : ""
        }
        BexaLabel {
            objectName: "campaignLabel"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaNormal"
            text: row.brochureCampgain + MarketDigits.count(Math.trunc(Number(row.product.cmpgnNr || 0)))
                  + "-" + MarketDigits.count(Math.trunc(Number(row.product.cmpgnYrNr || 0)))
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
