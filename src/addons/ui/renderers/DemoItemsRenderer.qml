import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// One demo offer: its small image (or the placeholder), the campaign and title line, the price
// and the see-details line; a tap raises OfferEvents.SHOW_DEMO_ITEM_DETAIL with the row.
Rectangle {
    id: row

    property var record: ({})
    property string seeDetails: ""
    property string txtCampaign: ""
    property bool selected: false
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real imageSide: 50 * scaleFactor
    readonly property string imageUrl: record.offrSmImgPathTxt || ""
    // A picture that cannot be loaded (offline, a bad address) gives way to the placeholder.
    readonly property bool imageShown: imageUrl !== "" && image.status !== CachedImage.Error

    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: imageSide + 30 * scaleFactor
    color: selected ? "#FFFFFF" : "#F1F1F1"

    CachedImage {
        id: image
        objectName: "offerImage"
        visible: row.imageShown
        // Anchored to the start edge, so that right to left the texts beside it keep their width.
        anchors.left: parent.left
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: row.imageSide
        height: row.imageSide
        source: row.imageUrl
    }
    GraphicBitmapImage {
        objectName: "placeholderImage"
        visible: !row.imageShown
        anchors.fill: image
        style: "downloadPlaceHolderSmall"
    }

    Column {
        anchors.left: image.right
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * row.scaleFactor

        BexaLabel {
            objectName: "titleLabel"
            width: parent.width
            maximumLineCount: 1
            elide: Text.ElideRight
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            text: row.record.rowTitle || ""
        }
        BexaLabel {
            objectName: "priceLabel"
            width: parent.width
            maximumLineCount: 1
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.record.priceText || ""
        }
        BexaLabel {
            objectName: "seeDetailsLabel"
            width: parent.width
            maximumLineCount: 1
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            slanted: true
            color: "#ED008C"
            text: row.seeDetails
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }

    MouseArea {
        objectName: "rowTapArea"
        anchors.fill: parent
        onClicked: Bus.raise(OfferEvents.SHOW_DEMO_ITEM_DETAIL, row.record)
    }
}
