pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// The orders customers sent the representative: the sort drop-down, the rows and the pull to
// reload them, or the empty state, which is pulled too. A row opens the order's detail unless
// the representative's status blocks ordering. The rules live in CustomersPendingOrderViewRule;
// this file lays the screen out and feeds it touches and bus events.
MobileView {
    id: view
    objectName: "customersPendingOrderView"
    screenName: "cust_pending_order_list"
    viewPageName: "Orders:PendingCustomerOrderList"
    viewSection: "Orders"
    isBackActive: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property alias rule: viewRule
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property bool tornDown: false

    Component.onCompleted: viewRule.takeReturnObject(view.returnObject)
    onEntered: viewRule.activate(view.navData)
    onTearDown: {
        tornDown = true
        sortSelector.dataProvider = []
        viewRule.release()
    }

    CustPendingOrderViewPM {
        id: pm
    }

    CustomersPendingOrderViewRule {
        id: viewRule
        presentationModel: pm
    }

    BusListener {
        event: ViewEvent.SHOW_CUST_PENDIGN_ORDERS
        enabled: !view.tornDown
        onReceived: viewRule.showList()
    }
    BusListener {
        event: AppErrorEvent.NETWORK_FAILURE
        enabled: !view.tornDown
        onReceived: viewRule.loadFailed()
    }
    BusListener {
        event: AppErrorEvent.ON_RESULT_ERROR
        enabled: !view.tornDown
        onReceived: viewRule.loadFailed()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "custPendingOrderHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.cpol_page_title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            backButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackWhiteButton"
            Component.onCompleted: isRTL(true)
            onClicked: viewRule.back()
        }

        // The bag icon is the wishlist's, made by name.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            source: view.bagIconUrl
        }
    }

    Item {
        id: listState
        objectName: "listState"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: viewRule.listVisible

        BexaLabel {
            id: instruction
            objectName: "instruction"
            x: 10 * view.scaleFactor
            y: 10 * view.scaleFactor
            width: parent.width - 20 * view.scaleFactor
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: Texts.cpol_header
        }

        MobileDropdown {
            id: sortSelector
            objectName: "sortSelector"
            anchors.top: instruction.bottom
            anchors.topMargin: visible ? 10 * view.scaleFactor : 0
            x: 10 * view.scaleFactor
            width: parent.width - 20 * view.scaleFactor
            height: visible ? implicitHeight : 0
            visible: viewRule.sortVisible
            labelField: "sortName"
            dataProvider: viewRule.sortOptions
            selectedIndex: viewRule.sortIndex
            onItemSelected: (index, item) => viewRule.sortBy(index)
        }

        BexaListView {
            id: orderList
            objectName: "orderList"
            anchors.top: sortSelector.bottom
            anchors.topMargin: 10 * view.scaleFactor
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: viewRule.orders /* qmllint disable type */ // RecordListModel has no QML registration in Bexa.Core yet; a view takes it as its model all the same
            currentIndex: -1

            onDraggingChanged: dragging ? viewRule.pullBegan() : viewRule.pullEnded()
            onContentYChanged: {
                if (viewRule.pull.following)
                    viewRule.pullMoved(contentY - originY)
            }

            delegate: CustPendingOrderItemRenderer {
                required property int index
                objectName: "orderRow" + index
                order: viewRule.orderAt(index)
                newTxt: Texts.cpol_new_customer
                campaignText: Texts.brochure_label_campaign
                channelText: Texts.cpol_order_channel
                invalidText: Texts.cpol_invalid_item_txt
                dateformat: viewRule.dateFormat
                onItemClicked: viewRule.rowTapped(index)
            }
        }

        ManualProgressPie {
            id: pullIndicator
            objectName: "pullIndicator"
            anchors.top: orderList.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50 * view.scaleFactor
            height: 50 * view.scaleFactor
            visible: viewRule.pull.following
            progress: viewRule.pull.progress
            Connections {
                target: viewRule.pull
                function onResetProgress() {
                    pullIndicator.resetProgressBar()
                }
            }
        }
    }

    Flickable {
        id: emptyState
        objectName: "emptyState"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: viewRule.emptyVisible
        contentHeight: height + 1
        boundsBehavior: Flickable.DragOverBounds
        onContentYChanged: viewRule.emptyScrolled(contentY - originY)

        BexaLabel {
            objectName: "noOrdersText"
            x: 20 * view.scaleFactor
            y: 40 * view.scaleFactor
            width: emptyState.width - 40 * view.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text15HelveticaNormal"
            text: Texts.cpol_no_orders
        }
    }
}
