import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// One stored offer in the offers lists: bold heading, the image when the offer has one (texts
// start at the left margin otherwise) and the see-details line. A tap raises SEE_DETAILS with
// the record. Everything shown is taken again from each record, so a recycled row keeps
// nothing of the one before.
Item {
    id: row

    // The listed OfferVO row.
    property var record: ({})
    property string seeDetails: ""
    property string txtCampaign: ""
    // The partially qualified row's forced-offer line.
    property string mustBuyText: ""
    property bool showsMustBuy: false
    property bool selected: false
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor
    readonly property real imageSide: 60 * scaleFactor
    readonly property string imageUrl: record && record.offrSmImgPathTxt
                                       ? String(record.offrSmImgPathTxt) : ""
    // A web address, or a packaged picture as the demonstration's answers name them.
    readonly property bool hasImage: /^(https?:\/\/|assets\/images\/)/i.test(imageUrl)
    readonly property string heading: "(" + txtCampaign + MarketDigits.count(Math.trunc(Number(
                                          record && record.strtCmpgnNr || 0))) + ") - "
                                      + BidiText.isolated(record && record.offrTitlTxt
                                                          ? String(record.offrTitlTxt) : "")

    // The picture stands at the start of the row: at the right in right-to-left markets.
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: Math.max(texts.height, hasImage ? imageSide : 0) + 2 * gap

    Rectangle {
        anchors.fill: parent
        color: row.selected || touch.pressed ? "#F2F2F2" : "#FFFFFF"
    }

    MouseArea {
        id: touch
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: Bus.raise(OfferEvents.SEE_DETAILS, row.record)
    }

    CachedImage {
        id: image
        objectName: "offerImage"
        visible: row.hasImage
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        y: row.gap
        width: row.imageSide
        height: row.imageSide
        source: row.hasImage ? row.imageUrl : ""
    }

    Column {
        id: texts
        objectName: "texts"
        anchors.left: row.hasImage ? image.right : parent.left
        anchors.leftMargin: row.gap
        y: row.gap
        width: row.width - (row.hasImage ? 3 * row.gap + row.imageSide : 2 * row.gap)
        spacing: 4 * row.scaleFactor

        BexaLabel {
            objectName: "headingLabel"
            width: parent.width
            styleName: "text14HelveticaBold"
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: row.heading
        }
        BexaLabel {
            objectName: "mustBuyLabel"
            visible: row.showsMustBuy
            width: parent.width
            styleName: "text12HelveticaBold"
            slanted: true
            color: "#F30129"
            text: row.mustBuyText
        }
        BexaLabel {
            objectName: "seeDetailsLabel"
            width: parent.width
            styleName: "text12HelveticaNormal"
            slanted: true
            color: "#ED008C"
            elide: Text.ElideRight
            text: row.seeDetails
        }
    }

    LineComp {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
    }
}
