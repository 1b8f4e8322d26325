import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// The customer picker of every feature that works for a customer. The opener makes a new one
// for each opening, sets targetView to its key (StringConstants) and opens it: open("", "", 1,
// 500). A tap on a customer, or on the representative's own entry, closes the picker, selects
// the customer and raises the key's event at once; a heading does nothing, and the header's
// buttons close it without a selection. The rows are the picker's own copy, put on the list
// directly, so there is no pull to refresh here.
PopOverView {
    id: view
    objectName: "customerListPopOverView"
    screenName: "customer_list"
    viewPageName: "Orders:Rep:Customer List"
    viewSection: "Orders"

    property string targetView: ""
    readonly property alias presentationModel: pm
    readonly property alias headerTitle: headerTitle
    readonly property alias customerList: customerList
    property bool tornDown: false

    // Rows at opening and after a reload: the renderer's properties, then a new copy.
    function showRows() {
        customerList.isEdit = false
        customerList.allowCustInfoUpdate = pm.allowCustInfoUpdate
        customerList.setListRows(pm.pickerRows())
    }

    function search(text) {
        if (customerList.searchBox.formItem.txt.enabled)
            customerList.rule.filterText = text
    }

    function select(isHeading, item) {
        if (isHeading === 1)
            return
        view.close()
        pm.updateSelectedCustomer(item)
    }

    function destroyPicker() {
        if (tornDown)
            return
        tornDown = true
        reloads.enabled = false
        customerList.destroyList()
    }

    onTearDown: destroyPicker()

    CustomerListPresentationModel {
        id: pm
        targetView: view.targetView
    }

    BusListener {
        id: reloads
        event: CustomerModelEvent.CUSTOMER_DETAILS_LOADED
        onReceived: {
            if (view.isOpen)
                view.showRows()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: headerTitle
        headerText: Texts.customer_list_header
        onCancelButtonHandler: view.close()
        onSaveButtonHandler: view.close()
    }

    CustomerList {
        id: customerList
        anchors.top: headerTitle.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        isPopupView: true
        onSearchTextChange: text => view.search(text)
        onSelectionChange: (index, isHeading, item) => view.select(isHeading, item)
    }

    Component.onCompleted: {
        showRows()
        customerList.searchBox.formItem.prompt = Texts.customer_list_search
        customerList.setComponentPosition()
    }
}
