import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Addons

// The pop-over of a demo offer of one item. The opener listens for showNotification, opens it,
// then sets requiredQuantity and demoDetail. The add button's rule, the confirmation, the line
// and the close after the merge's outcome are DemoOfferDetailPresentationModel's.
PopOverView {
    id: view
    objectName: "demoOfferDetailView"
    screenName: "demo_offer_detail"
    viewPageName: "Orders:DemoOfferDetail"
    viewSection: "Orders"

    property string orderType: ""
    property int requiredQuantity: 0
    property var demoDetail: null
    property string qtyInfo: "0"
    readonly property alias presentationModel: pm
    readonly property alias quantityBox: quantityBox
    readonly property alias addButton: addButton
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 15 * scaleFactor
    readonly property var item: pm.firstItem
    readonly property bool hasDetail: demoDetail !== null && demoDetail !== undefined

    signal showNotification()

    onRequiredQuantityChanged: pm.quantityEdited(quantityBox.displayText)

    DemoOfferDetailPresentationModel {
        id: pm
        offerOrderType: view.orderType
        requiredQuantity: view.requiredQuantity
        // A binding, not a change handler: a handler runs before hasDetail follows the offer,
        // and the offer never reached the model.
        demoDetail: view.hasDetail ? view.demoDetail : ({})
        onAdded: view.showNotification()
        onCloseRequested: view.close(1)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: Texts.dod_page_title
        showActionButton: false
        onCancelButtonHandler: view.close(1)
    }

    Column {
        id: body
        objectName: "detailBody"
        anchors.top: header.bottom
        anchors.topMargin: view.margin
        x: view.margin
        width: parent.width - 2 * view.margin
        spacing: 10 * view.scaleFactor

        BexaLabel {
            objectName: "offerTitle"
            width: parent.width
            // Set, not implied by the words: only a set alignment follows right to left.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text16HelveticaBold"
            text: view.hasDetail ? (view.demoDetail.offrTitlTxt || "") : ""
        }
        Item {
            width: parent.width
            height: Math.max(image.height + campaign.height + 5 * view.scaleFactor, texts.height)

            CachedImage {
                id: image
                objectName: "itemImage"
                // Anchored, not placed at x 0, so that right to left it moves to the right side.
                anchors.left: parent.left
                // A picture that cannot be loaded gives way to the placeholder.
                visible: (view.item.itemImgUrl || "") !== "" && status !== CachedImage.Error
                width: 50 * view.scaleFactor
                height: 50 * view.scaleFactor
                source: view.item.itemImgUrl || ""
            }
            GraphicBitmapImage {
                objectName: "placeholderImage"
                visible: !image.visible
                anchors.fill: image
                style: "downloadPlaceHolderSmall"
            }
            BexaLabel {
                id: campaign
                objectName: "campaignLabel"
                horizontalAlignment: Text.AlignLeft
                anchors.top: image.bottom
                anchors.topMargin: 5 * view.scaleFactor
                anchors.left: image.left
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                text: pm.campaignText
            }
            Column {
                id: texts
                anchors.left: image.right
                anchors.leftMargin: 10 * view.scaleFactor
                anchors.right: parent.right
                spacing: 3 * view.scaleFactor
                BexaLabel {
                    objectName: "lineLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaBold"
                    text: view.item.lineNr || ""
                }
                BexaLabel {
                    objectName: "descriptionLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaNormal"
                    text: view.item.lineDescTxt || ""
                }
                BexaLabel {
                    objectName: "priceLabel"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaBold"
                    text: pm.priceText
                }
                LabelledTextInput {
                    id: quantityBox
                    objectName: "quantityBox"
                    anchors.right: parent.right
                    width: 110 * view.scaleFactor
                    height: 34 * view.scaleFactor
                    labelPlacement: "left"
                    displayLabel: Texts.brochure_product_list_quantity
                    maxQnty: pm.prodLimit
                    prodLimitText: String(pm.prodLimit)
                    maxQntyErrorText: Texts.chk_offr_max_qty
                    maxInputChar: 3
                    displayText: "0"
                    onTextChange: pm.quantityEdited(quantityBox.displayText)
                    onKeyboardDeactivate: {
                        const value = parseInt(quantityBox.displayText, 10)
                        if (isNaN(value) || value <= 0)
                            quantityBox.displayText = view.qtyInfo
                    }
                }
            }
        }
    }

    Rectangle {
        visible: view.hasDetail
        anchors.bottom: addButton.top
        anchors.bottomMargin: 10 * view.scaleFactor
        width: parent.width
        height: 1
        color: "#CCCCCC"
    }
    StyleableButton {
        id: addButton
        objectName: "addButton"
        visible: view.hasDetail
        enabled: pm.addEnabled
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * view.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * view.margin
        height: 38 * view.scaleFactor
        label: Texts.chk_btn_add_to_order
        onClicked: pm.addTapped()
    }
}
