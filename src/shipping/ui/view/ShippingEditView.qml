import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Shipping

// The delivery choice of the pending order in checkout: a saved or temporary address, a
// pick-up point, or a beauty centre, each on its own tab (by the tab flags the shipping step
// set). Each tab's group is built on its first display and kept. Once the gateway accepted a
// change the pop-over announces the applied address, tells its opener (viewEvent
// "close_popup") and closes; cancel applies nothing.
PopOverView {
    id: view
    objectName: "shippingEditView"
    screenName: "order_edit_shipping"
    viewPageName: "Orders:Summary: Edit Shipping"
    viewSection: "Orders"
    viewClassName: "ShippingEditView"
    closeKeyboardOnTap: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property var tabBar: tabLoader.item
    property var shippingGroup: null
    property var pickUpGroup: null
    property var beautyGroup: null
    property var tempPopUp: null
    property var mapPopUp: null
    property string shownTab: ""

    // Raised on the instance for the opener.
    signal viewEvent(string type)

    function onViewActivate() {
        header.headerText = Texts.chk_edit_ship_page_title
        tabLoader.active = true
    }

    function onClickTabSlider() {
        if (!tabBar)
            return
        showTab(pm.tabFor(String(tabBar.selectedValue)))
    }

    function showTab(tab) {
        if (tab === "")
            return
        if (tab === "delivery" && !shippingGroup)
            addShippingGroup()
        else if (tab === "pickUp" && !pickUpGroup)
            addPickupGroup()
        else if (tab === "beauty" && !beautyGroup)
            addBeautyCenter()
        shownTab = tab
    }

    function scrollerFor(tab) {
        const scroller = scrollerComponent.createObject(contentArea)
        scroller.visible = Qt.binding(() => view.shownTab === tab)
        return scroller
    }

    function addShippingGroup() {
        const scroller = scrollerFor("delivery")
        shippingGroup = shippingComponent.createObject(scroller.contentItem, {
            showAddTemporaryAddressBtn: pm.showTemporaryAddressButton(),
            tempAdrsBtnTxt: Texts.chk_edit_ship_temp_address,
            saveAdrsLblTxt: Texts.chk_edit_ship_use_address,
            selectTxt: Texts.chk_btn_select_address,
            rules: pm
        })
        scroller.content = shippingGroup
        shippingGroup.delvAddrsList = pm.savedAddresses()
        shippingGroup.showTempAddressView.connect(onTemporaryAddress)
        shippingGroup.delAddrsSelected.connect(address => pm.selectSavedAddress(address))
    }

    function addBeautyCenter() {
        const scroller = scrollerFor("beauty")
        beautyGroup = beautyComponent.createObject(scroller.contentItem, {
            selectTxt: Texts.chk_btn_select_address,
            slctNearestBtyCntrTxt: Texts.chk_edit_ship_slct_nearest_bty_cntr,
            delvryInstrctnTxt: Texts.chk_edit_ship_delvry_instrctn,
            displayInstrcnText: pm.showBeautyInstruction() ? 1 : 0,
            rules: pm
        })
        scroller.content = beautyGroup
        beautyGroup.btyCntrList = pm.beautyCenters()
    }

    function addPickupGroup() {
        const setup = pm.pickUpSetup()
        const scroller = scrollerFor("pickUp")
        const group = pickUpComponent.createObject(scroller.contentItem, {
            enablePupCntrLoc: setup.enablePupCntrLoc, /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            enablePUPByGeoCode: setup.enablePUPByGeoCode,
            enableDropDownForPUP: setup.enableDropDownForPUP,
            isCodRep: setup.isCodRep,
            pickupLblTxt: Texts.chk_edit_ship_find_pup_near,
            useLocBtnTxt: Texts.chk_edit_ship_find_pup_cur_loc,
            orLblTxt: Texts.chk_edit_ship_or_separator,
            searchBtnTxt: Texts.chk_pup_search,
            searchResultTxt: Texts.chk_pup_seach_results,
            googleLinkTxt: Texts.crsr_map_link_txt,
            chkBtnSelectAddressTxt: Texts.chk_btn_select_address,
            chkPupOnMapTxt: Texts.chk_pup_on_map,
            selPrevsPickTxt: Texts.chk_pup_sel_prev_pickup_loc,
            srchPickupLocTxt: Texts.chk_pup_srch_pickup_loc,
            searchAgainBtnTxt: Texts.chk_pup_srch_again,
            codAdrsErrTxt: Texts.chk_pup_addrs_error_txt,
            pickupAddrsFormData: setup.formFields,
            rules: pm
        })
        scroller.content = group
        pickUpGroup = group
        group.useCurrentLocation.connect(() => pm.getDeviceLatLng())
        group.showShippingMapView.connect(() => openMap(null))
        group.viewMapClicked.connect(openMapView)
        group.searchPickupAddress.connect(onSearchClicked)
        group.pickupAddressSelected.connect(point => pm.selectPickUpPoint(point))
        firstPickUpDisplay(group, setup)
    }

    function firstPickUpDisplay(group, setup) {
        group.showDefaultPickupAdrs = setup.showDefaultPickupAdrs
        if (setup.list !== undefined) {
            group.pickupAddrsList = setup.list
            group.pupTypesList = setup.types
        }
        if (setup.itemErrorTxt !== undefined)
            group.pickupItemErrorTxt = setup.itemErrorTxt
        if (setup.mode === "list")
            group.setPickAddrsVisbile()
        else if (setup.mode === "noPickup")
            group.setNoPickupGrpVisible()
        if (setup.clearCount)
            group.searchResultLbl.text = ""
    }

    function onSearchClicked(data) {
        const points = pm.searchPickUp(data)
        if (!points || !pickUpGroup)
            return
        pickUpGroup.pickupAddrsList = points
        pickUpGroup.setPickAddrsVisbile()
    }

    function showPickUpList(points, types) {
        pickUpGroup.pickupAddrsList = points
        pickUpGroup.pupTypesList = types
        pickUpGroup.setPickAddrsVisbile()
    }

    function showShippingEdit() {
        if (!pickUpGroup)
            return
        const points = pm.pickUpPoints()
        if (points.length === 0)
            return
        showPickUpList(points, pm.pupTypes())
        pm.trackPickUpPage("ListView")
    }

    function showShippingPupAddressData() {
        if (pickUpGroup)
            showPickUpList(pm.searchResults(pickUpGroup.showDefaultPickupAdrs), pm.pupTypes())
    }

    function onTemporaryAddress() {
        if (tempPopUp)
            tempPopUp.destroy()
        tempPopUp = tempComponent.createObject(view, { editModel: pm })
        tempPopUp.tempAddressSelected.connect(address => pm.selectTemporaryAddress(address))
        tempPopUp.open()
        pm.isPopUp = true
    }

    function openMap(point) {
        if (mapPopUp)
            mapPopUp.destroy()
        mapPopUp = mapComponent.createObject(view, {
            selectedAddr: point,
            pupTypFilter: pickUpGroup ? pickUpGroup.selectedPUPCode : ""
        })
        mapPopUp.open()
    }

    function openMapView(point) {
        openMap(point)
        pm.isGMap = true
        pm.trackPickUpPage("MapView")
    }

    function onShippingInfoUpdated() {
        if (pm.isPopUp) {
            pm.isPopUp = false
            if (tempPopUp)
                tempPopUp.close()
        }
        if (pm.isGMap) {
            pm.isGMap = false
            if (mapPopUp && mapPopUp.isOpen)
                mapPopUp.close()
        }
        pm.announceApplied()
        finish()
    }

    // A refusal naming no field is the gateway's answer, not an app fault: its message is shown
    // in the alert, with the temporary form left open.
    function onShippingInfoUpdateError(error) {
        const fieldName = pm.isPopUp ? pm.refusedFieldName(error) : ""
        if (fieldName !== "" && tempPopUp)
            tempPopUp.mobileForm.showErrorByName(fieldName, error.message)
        else
            pm.alertRefusal(error)
    }

    function onCloseView() {
        pm.cancel()
        finish()
    }

    function finish() {
        view.viewEvent(ViewEvent.CLOSE_POPUP.type)
        view.close()
    }

    onPopOverViewEvent: (type) => {
        if (type === "popOverViewActivated")
            view.onViewActivate()
    }
    onTearDown: {
        for (const child of [tempPopUp, mapPopUp, shippingGroup, pickUpGroup, beautyGroup]) {
            if (child)
                child.destroy()
        }
        tempPopUp = null
        mapPopUp = null
        shippingGroup = null
        pickUpGroup = null
        beautyGroup = null
    }

    ShippingAddressPresentationModel {
        id: pm
    }

    BusListener {
        event: ViewEvent.BEAUTY_CENTER_SELECTED
        onReceived: (data) => pm.selectBeautyCenter(data)
    }
    BusListener {
        event: ShippingAddressEvent.POP_UP_CLOSED
        onReceived: pm.isPopUp = false
    }
    BusListener {
        event: ShippingAddressEvent.GMAP_POP_UP_CLOSED
        onReceived: pm.isGMap = false
    }
    BusListener {
        event: ViewEvent.SHOW_SHIPPING_ADDRESS
        onReceived: view.showShippingEdit()
    }
    BusListener {
        event: ViewEvent.PUP_ADDRESS_DATA_ARRIVED
        onReceived: view.showShippingPupAddressData()
    }
    BusListener {
        event: ViewEvent.NO_PICKUP_ADDRESS_FOUND
        onReceived: (data) => {
            if (view.pickUpGroup)
                view.pickUpGroup.setErrorMsgVisbile(data ? data.msg : "")
        }
    }
    BusListener {
        event: ViewEvent.UPDATE_SHIPPING_ADDRESS
        onReceived: view.onShippingInfoUpdated()
    }
    BusListener {
        event: ViewEvent.UPDATE_SHIPPING_ADDRESS_ERROR
        onReceived: (data) => view.onShippingInfoUpdateError(data ? data : ({}))
    }

    Component {
        id: scrollerComponent

        BexaFlickable {
            property Item content: null
            anchors.fill: parent
            flickableDirection: Flickable.VerticalFlick
            contentWidth: width
            contentHeight: content ? content.height : 0
            clip: true
        }
    }
    Component {
        id: shippingComponent
        ShippingEditGroup {}
    }
    Component {
        id: pickUpComponent
        PickUpGroup {}
    }
    Component {
        id: beautyComponent
        BeautyCenterGroup {}
    }
    Component {
        id: tempComponent
        TemporaryAddressPopOverView {}
    }
    Component {
        id: mapComponent
        ShippingCenterMapPopOverView {}
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        showActionButton: false
        onCancelButtonHandler: view.onCloseView()
    }

    Loader {
        id: tabLoader
        objectName: "tabLoader"
        active: false
        anchors.top: header.bottom
        width: parent.width

        sourceComponent: TabBarSlider {
            objectName: "shippingEditTabBar"
            dataProvider: pm.tabList() /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
            selectedIndex: 0
            onShowTabView: view.onClickTabSlider() /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
        }
    }

    Item {
        id: contentArea
        objectName: "contentArea"
        anchors.top: tabLoader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
