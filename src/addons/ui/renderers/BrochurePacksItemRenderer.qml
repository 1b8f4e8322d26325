import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Addons

// One brochure pack: its cover when it has one, the line number (not in market "US"), the
// brochure's campaign, the description and the quantity box, which starts at the pack's default
// only while the order holds no pack.
Rectangle {
    id: row

    property var record: ({})
    property string startQuantity: "0"
    property string itemTxt: ""
    property string productQuantity: ""
    property string txtCampaign: ""
    property string maxQtyErrorText: ""
    property int maxQnty: 999
    property string mrktCode: ""
    readonly property alias quantityBox: box
    readonly property string currentQuantity: box.displayText
    readonly property bool hasImage: (record.coverImageUrl || "") !== ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor

    signal quantityEdited(string text)

    function refreshQuantity(value) {
        box.reset(value)
    }

    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: Math.max(texts.height, hasImage ? 60 * scaleFactor : 0, box.height) + 2 * gap
    color: "#F1F1F1"

    CachedImage {
        id: cover
        objectName: "coverImage"
        visible: row.hasImage
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 45 * row.scaleFactor
        height: 60 * row.scaleFactor
        source: row.hasImage ? row.record.coverImageUrl : ""
    }

    Column {
        id: texts
        anchors.left: row.hasImage ? cover.right : parent.left
        anchors.leftMargin: row.gap
        anchors.right: box.left
        anchors.rightMargin: row.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3 * row.scaleFactor

        BexaLabel {
            objectName: "lineLabel"
            visible: row.mrktCode !== "US"
            width: parent.width
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.itemTxt + MarketDigits.of(row.record.lineNr || "")
        }
        BexaLabel {
            objectName: "campaignLabel"
            width: parent.width
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.txtCampaign + MarketDigits.of((row.record.brochureCampaignNum || "") + "\u2014"
                                                    + (row.record.brochureCampaignYear || ""))
        }
        BexaLabel {
            objectName: "descriptionLabel"
            width: parent.width
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: row.record.lineDesc || ""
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
        startText: row.startQuantity
        onQuantityEdited: text => row.quantityEdited(text)
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }
}
