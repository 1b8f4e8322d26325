pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.History

// The representative's past orders, newest status first: a row opens the order's detail or
// reopens a closed order, its payment link pays the invoice. Loads the list by the kept list's
// age; the device back key is off here.
MobileView {
    id: view
    objectName: "orderHistoryView"
    screenName: "order_history"
    viewSection: "Orders"
    isMenuShow: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    isBackActive: false

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor

    Component.onCompleted: {
        pm.activate()
        view.viewPageName = pm.pageName
    }

    OrderHistoryViewPM {
        id: pm
    }

    HeaderNavigation {
        id: header
        objectName: "orderHistoryHeader"
        anchors.top: parent.top
        lblViewTitle.text: pm.title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            bagIcon.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }

        Loader {
            id: bagIcon
            objectName: "bagIconHolder"
            source: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
        }
    }

    MobileDropdown {
        id: sortSelector
        objectName: "sortSelector"
        anchors.top: header.bottom
        anchors.topMargin: visible ? 10 * view.scaleFactor : 0
        x: 10 * view.scaleFactor
        width: parent.width - 20 * view.scaleFactor
        height: visible ? implicitHeight : 0
        visible: pm.sortVisible
        labelField: "sortName"
        dataProvider: pm.sortOptions
        selectedIndex: pm.sortIndex
        onItemSelected: (index, item) => pm.sortBy(item.id)
    }

    BexaListView {
        id: list
        objectName: "orderList"
        anchors.top: sortSelector.bottom
        anchors.topMargin: 10 * view.scaleFactor
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: pm.rows
        currentIndex: -1
        delegate: OrderHistoryItemRenderer {
            required property var modelData
            required property int index
            objectName: "orderRow" + index
            rowData: modelData
            selected: ListView.isCurrentItem
            onItemClicked: {
                list.currentIndex = index
                pm.itemClick(index)
            }
            onPaymentClicked: pm.showPaymentScreen(index)
        }
    }

    BexaLabel {
        objectName: "noOrdersLabel"
        anchors.top: header.bottom
        anchors.topMargin: 20 * view.scaleFactor
        x: 20 * view.scaleFactor
        width: parent.width - 40 * view.scaleFactor
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        styleName: "text16HelveticaNormal"
        text: pm.noOrdersText
        visible: pm.noOrdersVisible
    }
}
