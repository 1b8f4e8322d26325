pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers
import Bexa.Addons

// The brochure packs step: the requirement line, the packs of the order's campaign with their
// quantities, and the action button whose label and action the recount decides (BrochurePacksPM).
MobileView {
    id: view
    objectName: "brochurePacksView"
    screenName: "order_brochure_packs"
    viewSection: "Orders"
    viewPageName: pm.pageName
    isMenuShow: false
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    // The device back key hands the summary what Back and Previous hand it.
    readonly property var popReturnObject: ({ bckFrmChkOut: true })
    readonly property alias packList: packList
    readonly property alias band: band
    readonly property alias controls: controls
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property real listHeightLoss: 0

    onEntered: {
        pm.configure(view.navData || {})
        pm.activate()
    }
    onTearDown: band.remove()

    BrochurePacksPM {
        id: pm
        onBandRequested: message => band.show(message)
        onQuantitiesReset: {
            for (let i = 0; i < packList.count; ++i) {
                const row = packList.itemAtIndex(i)
                if (row)
                    row.refreshQuantity("0")
            }
        }
    }

    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_ACTIVATE
        onReceived: {
            view.listHeightLoss = 110 * view.scaleFactor
            if (packList.currentIndex > 0)
                packList.contentY += 120 * view.scaleFactor
        }
    }
    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_DEACTIVATE
        onReceived: view.listHeightLoss = 0
    }

    NotificationBand {
        id: band
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    AddOnHeader {
        id: header
        title: Texts.chk_bp_page_title
        stepLine: pm.stepCounter
        showSteps: pm.showSteps
        onBackTapped: pm.backTapped()
    }

    Item {
        id: content
        objectName: "packsContent"
        visible: pm.contentShown
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BexaLabel {
            id: requirement
            objectName: "requirementText"
            x: 10 * view.scaleFactor
            y: 10 * view.scaleFactor
            width: parent.width - 20 * view.scaleFactor
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: pm.headerText
        }
        Rectangle {
            id: separator
            anchors.top: requirement.bottom
            anchors.topMargin: 10 * view.scaleFactor
            width: parent.width
            height: 1
            color: "#CCCCCC"
        }
        BexaListView {
            id: packList
            objectName: "packList"
            anchors.top: separator.bottom
            width: parent.width
            height: Math.max(0, controls.y - separator.y - separator.height - view.listHeightLoss)
            clip: true
            visible: !pm.emptyShown
            model: pm.rows
            cacheBuffer: 100000
            delegate: BrochurePacksItemRenderer {
                required property var modelData
                required property int index
                readonly property int rowIndex: index
                objectName: "packRow" + rowIndex
                record: modelData
                startQuantity: modelData.startQuantity
                itemTxt: Texts.line_item_number
                productQuantity: Texts.brochure_product_list_quantity
                txtCampaign: Texts.brochure_label_campaign
                maxQtyErrorText: Texts.chk_offr_max_qty
                maxQnty: pm.prodLimit
                mrktCode: pm.marketCode
                onQuantityEdited: text => pm.quantityChanged(rowIndex, text)
                quantityBox.onKeyboardActivate: packList.currentIndex = rowIndex
            }
        }
        BexaLabel {
            objectName: "noPacksText"
            visible: pm.emptyShown
            anchors.centerIn: packList
            width: parent.width - 20 * view.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: Texts.abp_no_nrchpacks
        }
        AddOnBottomControls {
            id: controls
            buttonLabel: pm.buttonLabel
            buttonEnabled: pm.buttonEnabled
            onActionTapped: pm.buttonTapped()
            onPreviousTapped: pm.backTapped()
        }
    }
}
