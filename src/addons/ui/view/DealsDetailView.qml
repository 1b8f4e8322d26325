pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers
import Bexa.Addons

// A deal with variants: up to 20 rows of a variant and a quantity, the add-more link (hidden
// for a deal of one variant), and Add, which shows the purchase summary. Confirm sends the
// lines once per showing; line results close the pop-over and open the confirmation, a
// refusal shows its text and keeps the rows.
PopOverView {
    id: popOver
    objectName: "dealsDetailView"
    screenName: "deals_details"
    viewSection: "Deal Central"
    viewPageName: "Deal Central:Offer Details"
    viewClassName: "DealsDetailView"
    viewData: pm.pageLoad

    property alias deal: pm.deal
    property alias requiredQuantity: pm.requiredQuantity
    property string variationHeader: ""
    property bool settled: false
    property int rowCounter: 0
    readonly property int maxRows: 20
    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 15 * scaleFactor
    readonly property bool oneVariant: pm.variants.length === 1

    function rowStates() {
        const states = []
        for (let i = 0; i < rows.children.length; ++i) {
            const group = rows.children[i]
            states.push({ variantIndex: variantIndexOf(group.selectedItem), quantity: group.quantity })
        }
        return states
    }
    function variantIndexOf(record) {
        const variants = pm.variants
        for (let i = 0; i < variants.length; ++i) {
            if (record && variants[i].variantId === record.variantId)
                return i
        }
        return -1
    }
    function addRow(removable) {
        if (rows.children.length >= maxRows)
            return
        const group = rowComponent.createObject(rows, {
            dataProvider: pm.variants,
            prodLimit: String(pm.prodLimit),
            visibility: removable,
            identifier: removable ? String(rowCounter++) : "",
            scrollPos: content.contentY
        })
        if (removable)
            content.contentY = keypadArea.rule.afterRowAdded(content.contentY)
        group.removeComp.connect(() => removeRow(group))
        group.quantityBox.keyboardActivate.connect(() => keypadArea.row = group)
    }
    function removeRow(group) {
        if (group === rows.children[0])
            return
        group.destroy()
        Qt.callLater(recount) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }
    function recount() {
        pm.countRows(rowStates())
        Bus.raise(DemoItemsViewEvents.TOTAL_QUANTITY_CHANGE, pm.totalQuantity)
    }
    function add() {
        if (pm.add(rowStates()))
            purchaseOverlay.show()
    }

    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            popOver.settled = true
    }
    Component.onCompleted: {
        addRow(false)
        pm.countRows(rowStates())
    }

    DealsDetailPM {
        id: pm
    }

    Component {
        id: rowComponent
        VariationsGroup {
            width: rows.width
            labelField: "attributeValue"
        }
    }

    DealsKeypadArea {
        id: keypadArea
        area: content
        shownItem: variationsGrp
        scale: popOver.scaleFactor
        fullHeight: popOver.height - 130 * popOver.scaleFactor
    }
    BusListener {
        event: DemoItemsViewEvents.QUANTITY_CHANGE
        onReceived: popOver.recount()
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
        headerText: popOver.variationHeader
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
        visible: popOver.settled

        Column {
            id: column
            x: popOver.gap
            y: popOver.gap
            width: parent.width - 2 * popOver.gap
            spacing: 10 * popOver.scaleFactor

            BexaLabel {
                objectName: "dealsTitle"
                width: parent.width
                styleName: "text16HelveticaBold"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: pm.deal.productName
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
                    spacing: 4 * popOver.scaleFactor
                    BexaLabel {
                        objectName: "itemID"
                        width: parent.width
                        styleName: "text12HelveticaNormal"
                        textFormat: Text.PlainText
                        text: Texts.ded_item + "#" + MarketDigits.of(String(pm.deal.dealId ?? ""))
                    }
                    BexaLabel {
                        objectName: "itemDesc"
                        width: parent.width
                        visible: pm.deal.description !== ""
                        styleName: "text12HelveticaNormal"
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: pm.deal.description
                    }
                    DealsPriceLines {
                        width: parent.width
                        texts: pm
                    }
                }
            }
            Column {
                id: variationsGrp
                objectName: "variationsGrp"
                width: parent.width
                spacing: 4 * popOver.scaleFactor
                Column {
                    id: rows
                    objectName: "variationRows"
                    width: parent.width
                    onChildrenChanged: Qt.callLater(popOver.recount) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                }
                BexaLabel {
                    objectName: "addMoreLink"
                    readonly property bool full: rows.children.length >= popOver.maxRows
                    visible: !popOver.oneVariant
                    width: parent.width
                    styleName: "text14HelveticaNormal"
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: full ? "#C8C8C8" : "#ED008C"
                    text: full ? Texts.chk_offr_dtl_add_more_footer
                               : Texts.chk_offr_dtl_add_more_lnk
                    MouseArea {
                        anchors.fill: parent
                        enabled: !parent.full
                        onClicked: popOver.addRow(true)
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
            if (pm.confirm(true))
                purchaseOverlay.hide(true)
        }
        onConfirmed: pm.submitDeals()
    }
}
