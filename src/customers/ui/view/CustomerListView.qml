import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// The representative's customer book: the grouped customers (and, in full-ordering markets
// without customers, the representative's own entry) with the search field, the add button and
// the edit icon of the customers the representative may change. A customer tap opens the
// details screen; adds and edits happen in the add-customer pop-over. The rules live in
// CustomerListViewRule; this file lays the screen out and feeds it taps and bus events.
MobileView {
    id: view
    objectName: "customerListView"
    screenName: "customer_list"
    viewPageName: "Settings: Customer List"
    viewSection: "CustomerList"
    isMenuShow: true
    actionBarVisible: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property alias rule: viewRule
    readonly property alias customerList: customerList
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property bool tornDown: false

    function searchField() {
        return customerList.searchBox.formItem.txt
    }

    function showRows() {
        const rows = viewRule.buildRows()
        if (viewRule.hasRows) {
            customerList.isEdit = true
            customerList.allowCustInfoUpdate = viewRule.allowCustInfoUpdate
        }
        customerList.dataProvider = rows
        customerList.currentTitle = viewRule.currentTitle
    }

    function clearSearch() {
        customerList.rule.filterText = ""
        searchField().text = ""
        view.forceActiveFocus()
    }

    function search(text) {
        if (!searchField().enabled)
            return
        if (viewRule.searchFilters(text)) {
            customerList.hideControls()
            customerList.rule.filterText = text
        } else {
            customerList.showControls()
            customerList.rule.filterText = ""
        }
    }

    function addCustomer() {
        if (viewRule.popOverOpen)
            return
        clearSearch()
        viewRule.openAddPopOver()
    }

    // As for the add button: a second pop-over would open over the first.
    function editCustomer(entry) {
        if (viewRule.popOverOpen)
            return
        clearSearch()
        viewRule.openEditPopOver(entry)
    }

    onEntered: {
        showRows()
        viewRule.raiseMenuIndex()
        customerList.setComponentPosition()
    }

    onTearDown: {
        tornDown = true
        viewRule.release()
        customerList.destroyList()
    }

    CustomerListPresentationModel {
        id: pm
    }

    CustomerListViewRule {
        id: viewRule
        presentationModel: pm
    }

    BusListener {
        event: ViewEvent.UPDATE_CUSTOMER_DATA_PROVIDER
        enabled: !view.tornDown
        onReceived: {
            view.showRows()
            view.clearSearch()
        }
    }

    ComponentListener {
        target: customerList
        enabled: !view.tornDown
        event: CustomerViewEvent.EDIT_CUSTOMER_FORM
        onReceived: (data) => view.editCustomer(data ? data.item : null)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "customerListHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.customer_list_header
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }

        // The bag icon is the wishlist's, made by name.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            source: view.bagIconUrl
        }
    }

    CustomerList {
        id: customerList
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        onSearchTextChange: text => view.search(text)
        onSelectionChange: (index, isHeading, item) => viewRule.selectRow(item)
        Component.onCompleted: {
            addButton.addLabel.text = Texts.customer_list_button
            searchBox.formItem.prompt = Texts.customer_list_search
        }
    }

    Connections {
        target: customerList.addButton
        function onClicked() {
            view.addCustomer()
        }
    }
}
