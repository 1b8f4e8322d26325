import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// A timed or quantity-limited offer: image (or the placeholder), the notice lines, heading,
// price with the sold-out mark, then the see-details line. Shown only while the offers model
// marked the offer available; an offer that is over is hidden or shown sold out (struck price,
// no notice, no taps), as its record says. Worked out again from each record.
Item {
    id: row

    // The listed OfferVO row; an offer that is over and hidden gets isAvailable -1 here.
    property var record: ({})
    property string seeDetails: ""
    property alias txtCampaign: rule.txtCampaign
    property alias offerEnds: rule.offerEnds
    property alias days: rule.days
    property alias hours: rule.hours
    property alias minutes: rule.minutes
    property alias limitedItems: rule.limitedItems
    property alias itemsRemaining: rule.itemsRemaining
    property string soldOut: ""
    readonly property bool enabledRow: rule.shown && !rule.soldOut
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor
    readonly property real imageSide: 60 * scaleFactor
    readonly property string imageUrl: record && record.offrSmImgPathTxt
                                       ? String(record.offrSmImgPathTxt) : ""
    // A web address, or a packaged picture as the demonstration's answers name them.
    readonly property bool hasImage: /^(https?:\/\/|assets\/images\/)/i.test(imageUrl)

    function refresh() {
        const listed = rule.apply(row.record || {})
        if (row.record && listed.isAvailable !== row.record.isAvailable) /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            row.record.isAvailable = listed.isAvailable
    }

    onRecordChanged: refresh()
    Component.onCompleted: refresh()

    // The picture stands at the start of the row: at the right in right-to-left markets, as on
    // the other offer rows.
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    visible: rule.shown
    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: rule.shown ? Math.max(texts.height, imageSide) + 2 * gap
                         + (seeDetailsLabel.visible ? seeDetailsLabel.height + gap : 0) : 0

    InstantOfferRowRule {
        id: rule
        onTextsChanged: row.refresh()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        enabled: row.enabledRow
        onClicked: Bus.raise(OfferEvents.SEE_DETAILS, row.record)
    }

    CachedImage {
        objectName: "offerImage"
        visible: row.hasImage
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        y: row.gap
        width: row.imageSide
        height: row.imageSide
        source: row.hasImage ? row.imageUrl : ""
    }
    GraphicBitmapImage {
        objectName: "placeholderImage"
        visible: !row.hasImage
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        y: row.gap
        width: row.imageSide
        height: row.imageSide
        style: "downloadPlaceHolderSmall"
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 2 * row.gap + row.imageSide
        y: row.gap
        width: row.width - 3 * row.gap - row.imageSide
        spacing: 4 * row.scaleFactor

        BexaLabel {
            objectName: "noticeLabel"
            visible: !rule.soldOut && text !== ""
            width: parent.width
            styleName: "text12HelveticaBold"
            color: "#FF0000"
            text: rule.notice
        }
        BexaLabel {
            objectName: "noticeDetailLabel"
            visible: !rule.soldOut && text !== ""
            width: parent.width
            styleName: "text12HelveticaNormal"
            color: "#FF0000"
            text: rule.noticeDetail
        }
        BexaLabel {
            objectName: "headingLabel"
            width: parent.width
            styleName: "text14HelveticaBold"
            wrapMode: Text.Wrap
            text: rule.heading
        }
        Row {
            // Against the start side, as the texts above.
            anchors.left: parent.left
            spacing: row.gap
            BexaLabel {
                id: priceLabel
                objectName: "priceLabel"
                styleName: "text14HelveticaNormal"
                text: rule.price
                Rectangle {
                    objectName: "strikeLine"
                    visible: rule.soldOut && priceLabel.text !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: Math.max(1, row.scaleFactor)
                    color: "#000000"
                }
            }
            BexaLabel {
                objectName: "soldOutLabel"
                visible: rule.soldOut
                styleName: "text14HelveticaBold"
                color: "#FF0000"
                text: row.soldOut
            }
        }
    }

    BexaLabel {
        id: seeDetailsLabel
        objectName: "seeDetailsLabel"
        visible: !rule.soldOut
        anchors.left: parent.left
        anchors.leftMargin: row.gap
        y: Math.max(texts.height, row.imageSide) + 2 * row.gap
        width: row.width - 2 * row.gap
        styleName: "text12HelveticaNormal"
        slanted: true
        color: "#ED008C"
        text: row.seeDetails
    }

    LineComp {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
    }
}
