pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Dashboard

// The representative's saved orders. Single selection: plain rows that open the order.
// Multiple selection: swipe rows with a select mark, select all and the add button that
// carries the ticked orders into the checkout as one order. The list is asked for on every
// activation; pulling it (or the empty message) down reloads it.
MobileView {
    id: view
    objectName: "myOrdersView"
    screenName: "my_orders"
    viewSection: "Orders"
    viewPageName: "Orders:MyOrders:SavedOrder:List"
    isBackActive: true
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias orderList: list
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    readonly property bool multiple: pm.multipleSelection
    property bool bkFromDetailView: false
    // "list", "empty" or "" before the first answer.
    property string shownState: ""

    function showMyOrders() {
        const shown = pm.showList(bkFromDetailView)
        if (shown === "dashboard") {
            bkFromDetailView = false
            pm.pushScreen("OrderDashboardView")
            return
        }
        if (shown === "list")
            bkFromDetailView = false
        shownState = shown
    }

    function openOrder(index) {
        const screen = pm.openOrder(index)
        if (screen !== "")
            pm.pushScreen(screen)
    }

    function closeOthers(current) {
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (i !== current && item && item.closeOpenItem)
                item.closeOpenItem()
        }
    }

    // The navigator hands a popped screen's return object over as returnObject.
    Component.onCompleted: {
        const returned = view.returnObject
        if (returned && returned.bckFrmDetailView !== undefined)
            bkFromDetailView = returned.bckFrmDetailView === true
    }
    onEntered: {
        title.text = Texts.msol_page_title
        pm.loadMyOrders()
        pm.clearMultipleSelection()
    }
    onTearDown: {
        MyOrdersListState.checkAll = false
    }

    MyOrdersViewPM {
        id: pm
    }
    PullToRefresh {
        id: pull
        threshold: 150
    }

    BusListener {
        event: ViewEvent.SHOW_MY_ORDERS
        onReceived: view.showMyOrders()
    }
    BusListener {
        event: ViewEvent.DELETE_ORDER_ERROR
        onReceived: (data) => pm.showDeleteError(data)
    }
    ComponentListener {
        target: view
        event: MyOrdersEvents.ITEM_CLICK
        onReceived: (data) => view.openOrder(data)
    }
    ComponentListener {
        target: list
        enabled: view.multiple
        event: MyOrdersEvents.ORDER_DELETED
        onReceived: (data) => pm.confirmDelete(data)
    }
    ComponentListener {
        target: list
        enabled: view.multiple
        event: MyOrdersEvents.CLOSE_ORDER
        onReceived: (data) => view.closeOthers(data.currentItem)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Item {
        id: header
        objectName: "actionBar"
        width: view.width
        height: 50 * view.scaleFactor

        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onClicked: pm.back(view.navData)
        }
        Text {
            id: title
            objectName: "title"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 18 * view.scaleFactor
        }
        Loader {
            objectName: "bagIconHolder"
            anchors.right: parent.right
            anchors.rightMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            source: view.bagIconUrl
        }
    }

    Flickable {
        id: outer
        objectName: "outerScroller"
        y: header.height
        width: view.width
        height: view.height - header.height
        contentHeight: height
        // The content is exactly as high as the area; only a vertical flick lets it be pulled.
        flickableDirection: Flickable.VerticalFlick
        interactive: view.shownState === "empty"
        // The empty message's drag is a scroll only while it lasts, so row taps count again.
        onMovementEnded: MyOrdersListState.isOrderListScrolling = false
        onContentYChanged: {
            if (!interactive)
                return
            MyOrdersListState.isOrderListScrolling = true
            if (contentY < -60 && !MyOrdersListState.isLoading) {
                MyOrdersListState.isLoading = true
                pm.loadMyOrders()
            }
        }

        // Behind the list, 5 units below its top: it shows in the gap a pull opens.
        ManualProgressPie {
            id: loadingGroup
            objectName: "loadingGroup"
            width: outer.width
            height: 50 * view.scaleFactor
            y: column.y + list.y + 5 * view.scaleFactor
            visible: pull.following
            progress: pull.progress
        }

        Column {
            id: column
            width: outer.width

            Text {
                objectName: "intro"
                width: parent.width
                padding: 10 * view.scaleFactor
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                visible: !view.multiple || view.shownState === "list"
                text: view.multiple ? Texts.msol_header_text : Texts.msol_header
            }
            Row {
                objectName: "selectAllRow"
                // As wide as the screen, so that right to left its mark starts at the right.
                width: parent.width
                visible: view.multiple && view.shownState === "list"
                padding: 10 * view.scaleFactor
                spacing: 10 * view.scaleFactor
                Rectangle {
                    objectName: "selectAllTicker"
                    width: 28 * view.scaleFactor
                    height: width
                    radius: width / 2
                    opacity: MyOrdersListState.selectAllEnabled ? 1 : 0.4
                    color: MyOrdersListState.checkAll ? "#2E7D32" : "#DDDDDD"
                    MouseArea {
                        anchors.fill: parent
                        enabled: MyOrdersListState.selectAllEnabled
                        onClicked: pm.selectAll()
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: Texts.msol_select_all
                }
            }
            Text {
                objectName: "emptyMessage"
                width: parent.width
                padding: 10 * view.scaleFactor
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                visible: view.shownState === "empty"
                text: Texts.cpol_no_orders
            }
            BexaListView {
                id: list
                objectName: "orderList"
                width: parent.width
                height: outer.height - y - (addButton.visible ? addButton.height : 0)
                visible: view.shownState === "list"
                clip: true
                model: pm.orders
                delegate: view.multiple ? swipeRow : plainRow
                onMovementStarted: MyOrdersListState.isOrderListScrolling = true
                onContentYChanged: if (pull.following) pull.move(contentY - originY)
                // The finger's drag is the pull, wherever it starts: the rows take the presses.
                onDraggingChanged: {
                    if (dragging) {
                        pull.press()
                        return
                    }
                    if (pull.release()) {
                        MyOrdersListState.isLoading = true
                        pm.loadMyOrders()
                    }
                }
                onMovementEnded: MyOrdersListState.isOrderListScrolling = false
            }
            Rectangle {
                id: addButton
                objectName: "addToOrder"
                visible: view.multiple && view.shownState === "list"
                width: parent.width
                height: 50 * view.scaleFactor
                color: MyOrdersListState.addEnabled ? "#2E7D32" : "#BBBBBB"
                Text {
                    anchors.centerIn: parent
                    color: "#FFFFFF"
                    textFormat: Text.PlainText
                    text: Texts.msol_btn_add_to_my_order
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: MyOrdersListState.addEnabled
                    onClicked: if (pm.addToMyOrder()) pm.pushScreen("OrderSummaryView")
                }
            }
        }
    }

    Component {
        id: plainRow
        MyOrdersItemRenderer {
            required property var modelData
            required property int index
            rowIndex: index
            order: modelData
            config: pm.rowConfig
        }
    }
    Component {
        id: swipeRow
        MyOrdersListItemRenderer {
            required property var modelData
            required property int index
            rowIndex: index
            order: modelData
            config: pm.rowConfig
            onTickTapped: (at) => pm.tick(at)
            onLockedTickTapped: (at) => pm.explainLocked(at)
        }
    }
}
