pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers
import Bexa.Addons

// The sales tools step: the market's tabs of the representative catalogue, the tab's items of
// the order's campaign with their quantities, the action button (RepOnlyMaterialsPM), the
// customer overlay and the added-items band.
MobileView {
    id: view
    objectName: "repOnlyMaterialsView"
    screenName: "order_sales_tools"
    viewSection: "Orders"
    viewPageName: pm.pageName
    isMenuShow: false
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    // The device back key hands the summary what Back and Previous hand it.
    readonly property var popReturnObject: ({ bckFrmChkOut: true })
    readonly property alias tabBar: tabBar
    readonly property alias itemList: itemList
    readonly property alias band: band
    readonly property alias controls: controls
    readonly property alias customerHost: customerHost
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property real listHeightLoss: 0

    onEntered: {
        pm.configure(view.navData || {})
        pm.activate()
    }
    onTearDown: {
        band.remove()
        customerHost.destroyOverlay()
    }

    RepOnlyMaterialsPM {
        id: pm
        onSelectTab: index => {
            if (tabBar.selectedIndex === index)
                pm.tabAnnounced(index)
            else
                tabBar.selectedIndex = index
        }
        onBandRequested: message => band.show(message)
        onCustomerOverlayRequested: customerHost.slideUp()
        onQuantitiesReset: {
            for (let i = 0; i < itemList.count; ++i) {
                const row = itemList.itemAtIndex(i)
                if (row)
                    row.refreshQuantity("0")
            }
        }
    }

    // The overlay's confirm adds for its customer.
    QtObject {
        id: customerFlow
        readonly property bool addEnabled: true
        function customerConfirmed() {
            pm.customerConfirmed(String(customerHost.overlay.customerID || "0"))
        }
    }
    OfferCustomerOverlayHost {
        id: customerHost
        flow: customerFlow
    }

    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_ACTIVATE
        onReceived: {
            view.listHeightLoss = 110 * view.scaleFactor
            if (itemList.currentIndex > 0)
                itemList.contentY += 100 * view.scaleFactor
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
        title: Texts.osr_add_sales_tools
        stepLine: pm.stepCounter
        showSteps: pm.showSteps
        onBackTapped: pm.backTapped()
    }

    TabBarSlider {
        id: tabBar
        objectName: "salesToolsTabBar"
        anchors.top: header.bottom
        dataProvider: pm.tabs
        onShowTabView: pm.tabAnnounced(tabBar.selectedIndex)
    }

    BexaListView {
        id: itemList
        objectName: "salesToolsList"
        anchors.top: tabBar.bottom
        width: parent.width
        height: Math.max(0, controls.y - y - view.listHeightLoss)
        clip: true
        visible: !pm.emptyShown
        model: pm.rows
        cacheBuffer: 100000
        delegate: RepSalesToolsItemRenderer {
            required property var modelData
            required property int index
            readonly property int rowIndex: index
            objectName: "salesToolRow" + rowIndex
            record: modelData
            priceText: modelData.priceText || ""
            productQuantity: Texts.brochure_product_list_quantity
            maxQtyErrorText: Texts.chk_offr_max_qty
            maxQnty: pm.prodLimit
            onQuantityEdited: text => pm.quantityChanged(rowIndex, text)
            quantityBox.onKeyboardActivate: itemList.currentIndex = rowIndex
        }
    }
    BexaLabel {
        objectName: "emptyTabText"
        visible: pm.emptyShown
        anchors.centerIn: itemList
        width: parent.width - 20 * view.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: pm.emptyText
    }

    AddOnBottomControls {
        id: controls
        buttonLabel: pm.buttonLabel
        buttonEnabled: pm.buttonEnabled
        onActionTapped: pm.buttonTapped()
        previousOnTouchDown: true
        onPreviousTapped: pm.backTapped()
    }
}
