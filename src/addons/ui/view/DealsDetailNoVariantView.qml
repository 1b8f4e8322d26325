import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Addons

// A deal without real variants: one quantity box, starting at "0" with Add disabled; Add
// shows the purchase summary and Confirm sends the one line once per showing. Results as in
// the pop-over with variants.
PopOverView {
    id: popOver
    objectName: "dealsDetailNoVariantView"
    screenName: "deals_no_variations"
    viewSection: "Deal Central"
    viewPageName: "Deal Central:Offer Details"
    viewClassName: "DealsDetailNoVariantView"
    viewData: pm.pageLoad

    property alias deal: pm.deal
    property alias requiredQuantity: pm.requiredQuantity
    property alias saveText: pm.saveText
    property bool settled: false
    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 15 * scaleFactor

    function add() {
        if (pm.addSingle())
            purchaseOverlay.show()
    }

    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            popOver.settled = true
    }
    Component.onCompleted: {
        qtyBox.displayText = "0"
        pm.countBox(qtyBox.displayText)
    }

    DealsDetailPM {
        id: pm
        withVariants: false
    }

    DealsKeypadArea {
        id: keypadArea
        area: content
        shownItem: qtyBox
        scale: popOver.scaleFactor
        fullHeight: popOver.height - 130 * popOver.scaleFactor
    }
    BusListener {
        event: DealsEvents.SUBMIT_DEALS_SUCCESS
        onReceived: data => {
            popOver.close(1)
            pm.showConfirmation(data)
        }
    }
    BusListener {
        event: DealsEvents.SUBMIT_DEALS_SUCCESS_FAIL
        onReceived: data => pm.showFailure(String(data))
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: Texts.ded_view_page_title
        showActionButton: false
        onCancelButtonHandler: popOver.close(1)
    }

    BexaFlickable {
        id: content
        objectName: "content"
        y: 50 * popOver.scaleFactor
        width: parent.width
        height: keypadArea.areaHeight
        contentHeight: column.height + 2 * popOver.gap
        clip: true

        Column {
            id: column
            x: popOver.gap
            y: popOver.gap
            width: parent.width - 2 * popOver.gap
            spacing: 10 * popOver.scaleFactor

            BexaLabel {
                objectName: "savePercentageLbl"
                width: parent.width
                styleName: "text16HelveticaBold"
                textFormat: Text.PlainText
                color: "#ED008C"
                text: pm.savingLine
            }
            BexaLabel {
                objectName: "productNameLbl"
                width: parent.width
                styleName: "text16HelveticaBold"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: pm.deal.productName
            }
            BexaLabel {
                objectName: "productDiscriptionLbl"
                width: parent.width
                styleName: "text12HelveticaNormal"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: pm.deal.description
            }
            Row {
                width: parent.width
                spacing: popOver.gap
                DealsPicture {
                    objectName: "itemIcon"
                    webImage: pm.webImage
                    packagedImage: pm.packagedImage
                }
                Column {
                    width: parent.width - 71 * popOver.scaleFactor - popOver.gap
                    spacing: 8 * popOver.scaleFactor
                    DealsPriceLines {
                        width: parent.width
                        texts: pm
                    }
                    LabelledTextInput {
                        id: qtyBox
                        objectName: "qtyBox"
                        // Anchored, so that right to left it stands at the right.
                        anchors.left: parent.left
                        width: popOver.width * 0.3
                        height: 40 * popOver.scaleFactor
                        labelPlacement: "left"
                        displayLabel: Texts.wishlist_item_detail_qauntity
                        labelPrompt: "0"
                        maxInputChar: 3
                        maxQnty: pm.prodLimit
                        maxQntyErrorText: Texts.chk_offr_max_qty
                        prodLimitText: String(pm.prodLimit)
                        onTextChange: pm.countBox(qtyBox.displayText)
                    }
                }
            }
        }
    }

    StyleableButton {
        objectName: "addBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * popOver.scaleFactor
        x: popOver.gap
        width: parent.width - 2 * popOver.gap
        visible: popOver.settled
        enabled: pm.addEnabled
        opacity: enabled ? 1 : 0.5
        label: Texts.chk_btn_add_to_order
        onClicked: popOver.add()
    }

    DealsPurchaseOverlay {
        id: purchaseOverlay
        unitPrice: pm.dealPriceText
        quantity: pm.overlayQuantity
        totalPrice: pm.overlayTotalPrice
        onPurchaseTapped: {
            if (pm.confirm(false))
                purchaseOverlay.hide(true)
        }
        onConfirmed: pm.submitDeals()
    }
}
