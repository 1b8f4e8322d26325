pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Dashboard

// The signed-in representative's start screen with full ordering: the dashboard panel in a
// scroller, its four taps turned into navigation. The panel is built on the first activation
// of each instance; a return to the dashboard builds a new screen and panel.
MobileView {
    id: view
    objectName: "orderDashboardView"
    screenName: "order_dashboard"
    viewSection: "Orders"
    viewPageName: "Orders:OrderDashboard:Representative"
    isMenuShow: true
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property var dashboard: null

    function showDashBoardInfo() {
        if (dashboard)
            return
        dashboard = panelComponent.createObject(contentColumn, {width: Qt.binding(() => scroller.width)})
        Bus.raise(AppEvent.APP_STARTED)
    }

    function showOverdue() {
        const screen = dashboard.presentationModel.overdueTarget()
        if (screen !== "")
            dashboard.presentationModel.pushScreen(screen, {navigationFromMenu: false})
    }

    function showNewOrders() {
        const screen = dashboard.presentationModel.newOrderTarget()
        if (screen !== "")
            dashboard.presentationModel.pushScreen(screen)
    }

    onEntered: {
        title.text = Texts.odb_page_title
        Bus.raise(GlobalEvents.UPDATE_MENU_INDEX, 2)
        showDashBoardInfo()
        dashboard.presentationModel.checkRepItemDataLoaded()
    }
    onTearDown: {
        if (!dashboard)
            return
        dashboard.destroy()
        dashboard = null
    }

    Component {
        id: panelComponent
        OrdersDashboard {
            onShowPendingOrders: presentationModel.pushScreen("CustomersPendingOrderView")
            onShowMyOrders: presentationModel.pushScreen("MyOrdersView")
            onShowNewOrders: view.showNewOrders()
            onShowOverdue: view.showOverdue()
        }
    }

    BusListener {
        event: ViewEvent.UPDATE_DASHBOARD_DATA
        onReceived: if (view.dashboard) view.dashboard.updateView()
    }
    // The catalogue came in: lists skipped while it loaded are loaded now.
    BusListener {
        event: OrderDashboardEvents.UPDATE_DASHBOARD_INFO
        onReceived: if (view.dashboard) view.dashboard.applyStartRule()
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

        // The shell makes this its menu button: a tap slides the menu out.
        IconButton {
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.leftMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconMenuButton"
        }

        Text {
            id: title
            objectName: "title"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 18 * view.scaleFactor
        }
        Loader {
            id: bag
            objectName: "bagIconHolder"
            anchors.right: parent.right
            anchors.rightMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            source: view.bagIconUrl
        }
    }

    BexaFlickable {
        id: scroller
        objectName: "scroller"
        y: header.height
        width: view.width
        height: view.height - header.height
        contentHeight: contentColumn.height
        clip: true

        Column {
            id: contentColumn
            objectName: "content"
            width: scroller.width
        }
    }
}
