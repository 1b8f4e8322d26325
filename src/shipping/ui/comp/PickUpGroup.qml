pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The pick-up tab: a search near the device or by the market's search form, the points found
// with a type filter, and the two messages (an error, or that the order cannot go to a pick-up
// point at all). It sends nothing: its host answers its signals and feeds it lists through
// setPickAddrsVisbile, setErrorMsgVisbile and setNoPickupGrpVisible.
Column {
    id: group
    objectName: "pickUpGroup"

    property int enablePupCntrLoc: 0
    property int enablePUPByGeoCode: 1
    property int enableDropDownForPUP: 0
    property int isCodRep: 0
    property bool showDefaultPickupAdrs: false
    property var pickupAddrsFormData: []
    property var pickupAddrsList: null
    property var pupTypesList: null
    property string pickupLblTxt: ""
    property string useLocBtnTxt: ""
    property string orLblTxt: ""
    property string srchPickupLocTxt: ""
    property string searchBtnTxt: ""
    property string searchAgainBtnTxt: ""
    property string searchResultTxt: ""
    property string googleLinkTxt: ""
    property string chkBtnSelectAddressTxt: ""
    property string chkPupOnMapTxt: ""
    property string selPrevsPickTxt: ""
    property string pickupItemErrorTxt: ""
    property string codAdrsErrTxt: ""
    // The edit pop-over's model, for its pure rules: row texts, row states, the type filter.
    property var rules: null

    // "searching", "results", "error" or "noPickup".
    property string viewState: "searching"
    property string selectedPUPCode: ""
    // The rows as shown: pickupAddrsList through the type filter.
    property var shownRows: []
    property bool searchAgain: false
    property bool formBuilt: false
    readonly property alias searchResultLbl: countLabel
    readonly property alias mobileForm: form
    readonly property alias typeDropDown: typeDropDown
    readonly property alias rows: rows
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal useCurrentLocation()
    signal showShippingMapView()
    signal searchPickupAddress(var data)
    signal pickupAddressSelected(var record)
    signal viewMapClicked(var record)

    function countText(count) {
        return count + " " + searchResultTxt
    }

    function applyFilter() {
        const list = pickupAddrsList ? pickupAddrsList : []
        shownRows = rules ? rules.filterByType(list, selectedPUPCode) : list
    }

    function setPickAddrsVisbile() {
        const list = pickupAddrsList ? pickupAddrsList : []
        countLabel.text = countText(list.length)
        viewState = "results"
        if (pupTypesList && pupTypesList.length > 0) {
            const kept = typeDropDown.selectedIndex
            typeDropDown.dataProvider = pupTypesList
            typeDropDown.selectedIndex = kept >= 0 && kept < pupTypesList.length ? kept : 0
            selectedPUPCode = pupTypesList[typeDropDown.selectedIndex].pupCode
        } else {
            selectedPUPCode = ""
        }
        applyFilter()
        if (enablePupCntrLoc === 0 && formBuilt)
            searchAgain = true
    }

    function setErrorMsgVisbile(message) {
        errorLabel.text = message
        viewState = "error"
    }

    function setNoPickupGrpVisible() {
        viewState = "noPickup"
    }

    function search() {
        if (!form.validateAll())
            return
        const data = form.formData
        if (enableDropDownForPUP !== 0)
            takePickList(data)
        group.searchPickupAddress(data)
    }

    // The form's last item is the pick list of points: its code is the point's delivery id,
    // its shown text the point's name.
    function takePickList(data) {
        const items = form.engine.items /* qmllint disable type */ // Qt 6.4's qmllint has no type for a C++ list of objects; QML reads it as a list
        if (!items || items.length === 0 || !data.addr)
            return
        const last = items[items.length - 1]
        data.addr.dlvryId = data.addr[last.name]
        data.addr[last.name] = last.text
    }

    function typeChosen(index) {
        if (!pupTypesList || index < 0 || index >= pupTypesList.length)
            return
        selectedPUPCode = pupTypesList[index].pupCode
        const list = pickupAddrsList ? pickupAddrsList : []
        const passing = rules ? rules.filterByType(list, selectedPUPCode) : list
        countLabel.text = countText(passing.length)
        refreshDelay.start()
    }

    width: parent ? parent.width : 0
    spacing: 10 * scaleFactor
    topPadding: 10 * scaleFactor
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    SchedulerDelay {
        id: refreshDelay
        interval: 100
        onTriggered: group.applyFilter()
    }

    Column {
        id: searchBlock
        objectName: "searchBlock"
        visible: group.viewState !== "noPickup"
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        spacing: 10 * group.scaleFactor

        Column {
            objectName: "currentLocationBlock"
            visible: group.enablePupCntrLoc === 1
            width: parent.width
            spacing: 10 * group.scaleFactor

            BexaLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: group.pickupLblTxt
            }
            StyleableButton {
                objectName: "currentLocationButton"
                width: parent.width
                height: 40 * group.scaleFactor
                iconType: "iconLocationWhite"
                label: group.useLocBtnTxt
                onClicked: group.useCurrentLocation()
            }
            LineSeparator {
                width: parent.width
                displayText: group.orLblTxt
            }
        }
        BexaLabel {
            objectName: "searchIntro"
            visible: group.enablePupCntrLoc !== 1
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: group.srchPickupLocTxt
        }
        MobileForm {
            id: form
            objectName: "pickUpSearchForm"
            width: parent.width
            dataProvider: group.pickupAddrsFormData
            onFormCreationComplete: group.formBuilt = true
        }
        StyleableButton {
            objectName: "searchButton"
            width: parent.width
            height: 40 * group.scaleFactor
            styleName: group.searchAgain ? "greyStylableButton" : ""
            label: group.searchAgain ? group.searchAgainBtnTxt : group.searchBtnTxt
            onClicked: group.search()
        }
    }
    Rectangle {
        visible: searchBlock.visible
        width: group.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }

    Column {
        id: resultArea
        objectName: "resultArea"
        visible: group.viewState === "results"
        width: group.width
        spacing: 8 * group.scaleFactor

        BexaLabel {
            id: countLabel
            objectName: "countLabel"
            visible: group.enableDropDownForPUP === 0 && !group.showDefaultPickupAdrs
            x: 10 * group.scaleFactor
            width: group.width - 20 * group.scaleFactor
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
        }
        LinkButton {
            objectName: "allPointsMapLink"
            visible: group.enablePUPByGeoCode === 1
            x: group.width - width - 10 * group.scaleFactor
            horizontalAlign: "right"
            labelField.color: "#666666"
            label: group.googleLinkTxt
            onClicked: group.showShippingMapView()
        }
        MobileDropdown {
            id: typeDropDown
            objectName: "typeDropDown"
            visible: !!group.pupTypesList && group.pupTypesList.length > 0
            x: 10 * group.scaleFactor
            width: group.width - 20 * group.scaleFactor
            labelField: "pupName"
            onItemSelected: (index, item) => group.typeChosen(index)
        }
        Column {
            width: group.width

            Repeater {
                id: rows
                model: group.shownRows

                ShippingCenterItemRenderer {
                    required property var modelData
                    width: group.width
                    record: modelData
                    rules: group.rules
                    chkBtnSelectAddress: group.chkBtnSelectAddressTxt
                    chkPupOnMap: group.chkPupOnMapTxt
                    selPrevsPickTxt: group.selPrevsPickTxt
                    pickupItemErrorTxt: group.pickupItemErrorTxt
                    codAdrsErrTxt: group.codAdrsErrTxt
                    enablePUPByGeoCode: group.enablePUPByGeoCode
                    isCodRep: group.isCodRep
                    onPickupAddressSelected: (record) => group.pickupAddressSelected(record)
                    onViewMapClicked: (record) => group.viewMapClicked(record)
                }
            }
        }
    }

    BexaLabel {
        id: errorLabel
        objectName: "errorLabel"
        visible: group.viewState === "error"
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
    }
    BexaLabel {
        objectName: "noPickupLabel"
        visible: group.viewState === "noPickup"
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        wrapMode: Text.WordWrap
        maximumLineCount: 4
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        color: "#F30129"
        text: group.pickupItemErrorTxt
    }
}
