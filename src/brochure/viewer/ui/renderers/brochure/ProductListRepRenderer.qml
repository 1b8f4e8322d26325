import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Brochure.Viewer

// A representative's product row: the line number, name and price, and when expanded the order
// type (full ordering), the quantity, the customer, the personal-use box and Add. The row's
// rules and its own state (quantity, personal-use choice) live in its rule, which the list's
// reuse keeps; the product is given anew with each index.
Item {
    id: row
    objectName: "productListRepRenderer"

    required property int index
    required property var model
    property ListView owningList: ListView.view /* qmllint disable type */ // ListView.view is the owning list; Qt 6.4 types the attached view as ItemView
    property alias rowRule: rowRule
    // The list's presets for representative rows.
    property var presets: ({})

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool expanded: rowRule.selected
    readonly property real textsHeight: itemLabel.height + nameLabel.height
                                        + (priceLabel.visible ? priceLabel.height : 0)
    readonly property real targetHeight: heightFor(expanded)
    function heightFor(open) {
        return open ? rowRule.expandedHeight(textsHeight, quantityField.height, addButton.height,
                              picker.height, personalUse.height)
                    : rowRule.collapsedHeight(textsHeight)
    }
    property bool syncingBox: false

    width: owningList ? owningList.width : 0
    clip: true
    // The panel stays left to right; its rows lay themselves out from the right in right-to-left
    // markets (positions by anchors, so that they mirror, and texts aligned to the right).
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    ProductListRepRowRule {
        id: rowRule
        eventSource: row
        scaleFactor: row.scaleFactor
        list: row.owningList ? row.owningList.settings : null /* qmllint disable type */ // owningList is the SpreadProductList that makes this row; naming its type here would be a cyclic type reference
        itemText: row.presets.itemText || "[Item #]"
        maxQtyErrorText: row.presets.maxQtyErrorText || "[Maximum Qty]"
        quickAddCustomer: row.presets.quickAddCustomer || "[Customer Name]"
        prsnlIndLabel: row.presets.prsnlIndLabel || "[This product will be for personal use.]"
        isEnablePrsnlIndicator: row.presets.isEnablePrsnlIndicator === true
        isDemoBrochure: row.presets.isDemoBrochure === true
        showCustomerList: row.presets.showCustomerList !== false
        repDummyCustVO: row.presets.repDummyCustVO
        onStateChanged: row.syncBox()
    }

    function show() {
        if (row.owningList && row.owningList.dataProvider) /* qmllint disable type */ // owningList is the SpreadProductList that makes this row; naming its type here would be a cyclic type reference
            rowRule.data = row.owningList.dataProvider.get(row.index)
        if (quantityField.displayText !== rowRule.quantityText)
            quantityField.displayText = rowRule.quantityText
    }
    function syncBox() {
        syncingBox = true
        personalUse.rule.boxTapped(rowRule.checkboxTicked === "Y")
        personalUse.enabled = rowRule.greyedOut !== "Y"
        syncingBox = false
    }

    // Given anew when reused for another index and whenever the record changes (a customer
    // picked, the highlight cleared).
    readonly property var shownRecord: [row.index, row.model.customerName, row.model.isSelected]
    onShownRecordChanged: show()
    Component.onCompleted: {
        show()
        height = targetHeight
    }
    Connections {
        target: rowRule
        function onOrderTypeChanged() { dropDown.selectedIndex = rowRule.orderTypeIndex }
        function onStateChanged() {
            if (quantityField.displayText !== rowRule.quantityText)
                quantityField.displayText = rowRule.quantityText
        }
    }

    // Expanding and collapsing take 0.4 s; otherwise the row follows its content at once, so
    // a reused collapsed row takes its new product's height.
    onTargetHeightChanged: {
        if (!heightTween.running)
            height = targetHeight
    }
    onExpandedChanged: {
        heightTween.to = heightFor(expanded)
        heightTween.start()
    }
    readonly property bool isCurrent: ListView.isCurrentItem
    onIsCurrentChanged: rowRule.selected = isCurrent
    Tween {
        id: heightTween
        target: row
        property: "height"
        duration: 400
        onFinished: {
            row.height = row.targetHeight
            if (row.expanded)
                ComponentEvents.raise(row, BrochureEvents.PRODUCT_ITEM_TAPPED, row.index)
        }
    }

    BusListener {
        event: ViewEvent.COLLAPSE_PRODUCT_LIST
        onReceived: {
            if (row.owningList && rowRule.collapsesList())
                row.owningList.currentIndex = -1
        }
    }
    BusListener {
        event: ViewEvent.SET_ORDER_TYPE
        enabled: rowRule.fullOrdering
        onReceived: data => {
            if (data && data.selectedIndex !== undefined)
                rowRule.setOrderTypeSelection(data.selectedIndex)
        }
    }

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        color: row.expanded || rowRule.defaultSelected ? "#FFFFFF" : "#F2F2F2"
    }
    MouseArea {
        objectName: "rowTouch"
        anchors.fill: parent
        onClicked: row.owningList.toggleRow(row.index) /* qmllint disable type */ // owningList is the SpreadProductList that makes this row; naming its type here would be a cyclic type reference
    }

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        y: 15 * row.scaleFactor
        width: row.width * 0.75
        BexaLabel {
            id: itemLabel
            objectName: "itemLabel"
            // Set, not implied, so that a mirrored row aligns it to the right.
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            text: rowRule.itemLabel
            textFormat: Text.PlainText
        }
        BexaLabel {
            id: nameLabel
            objectName: "nameLabel"
            horizontalAlignment: Text.AlignLeft
            width: parent.width
            wrapMode: Text.WordWrap
            text: rowRule.nameText
            textFormat: Text.PlainText
        }
        BexaLabel {
            id: priceLabel
            objectName: "priceLabel"
            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            visible: rowRule.showPrice
            text: rowRule.priceText
            textFormat: Text.PlainText
        }
    }
    BexaLabel {
        objectName: "plusIcon"
        visible: !row.expanded
        anchors.right: parent.right
        anchors.rightMargin: 15 * row.scaleFactor
        y: (rowRule.collapsedHeight(row.textsHeight) - height) / 2
        text: "+"
    }

    Column {
        id: form
        objectName: "expandedForm"
        visible: row.expanded
        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        y: texts.y + texts.height + 10 * row.scaleFactor
        width: row.width - 30 * row.scaleFactor
        spacing: 10 * row.scaleFactor

        Item {
            width: parent.width
            height: 40 * row.scaleFactor
            readonly property real inner: width - (rowRule.fullOrdering ? 13 * row.scaleFactor : 0)
            MobileDropdown {
                id: dropDown
                objectName: "orderTypeDropDown"
                anchors.left: parent.left
                visible: rowRule.fullOrdering
                width: parent.inner * 0.62
                height: 40 * row.scaleFactor
                dataProvider: rowRule.orderTypeItems
                labelField: "ordTypLbl"
                onItemSelected: (selectedIndex, selectedItem) => rowRule.pickOrderType(selectedIndex)
            }
            LabelledTextInput {
                id: quantityField
                objectName: "quantityField"
                anchors.left: rowRule.fullOrdering ? dropDown.right : parent.left
                anchors.leftMargin: rowRule.fullOrdering ? 13 * row.scaleFactor : 0
                // Lifted only while its error line shows: a refused 0 has no line to make room for.
                y: rowRule.showErrorLine ? -17 * row.scaleFactor : 0
                width: rowRule.fullOrdering ? parent.inner * 0.38 : 108 * row.scaleFactor
                height: 40 * row.scaleFactor
                labelPlacement: "left"
                displayLabel: rowRule.quantityCaption
                labelPrompt: rowRule.quantityPrompt
                maxQnty: rowRule.maxQuantity === -1 ? 999 : rowRule.maxQuantity
                maxQntyErrorText: rowRule.maxQtyErrorText
                prodLimitText: rowRule.maxQuantity === -1 ? "" : String(rowRule.maxQuantity)
                onTextChange: rowRule.quantityText = displayText
                onKeyboardActivate: rowRule.keypadOpen = true
                onKeyboardDeactivate: rowRule.keypadOpen = false
            }
        }
        LabelIcon {
            id: picker
            objectName: "customerPicker"
            visible: rowRule.showCustomerList
            width: parent.width
            height: visible ? 40 * row.scaleFactor : 0
            iconPlacement: "right"
            styleName: "quickAddCustomer"
            displayText: rowRule.pickerText
            onClicked: rowRule.showCustomerPicker()
        }
        MobileFormCheckItem {
            id: personalUse
            objectName: "personalUse"
            visible: rowRule.isEnablePrsnlIndicator
            width: parent.width
            height: visible ? implicitHeight : 0
            rule.prompt: rowRule.prsnlIndLabel
            Connections {
                target: personalUse.rule
                function onDisplayChanged() {
                    if (!row.syncingBox)
                        rowRule.checkItemClicked(personalUse.rule.boxTicked)
                }
            }
        }
        StyleableButton {
            id: addButton
            objectName: "addButton"
            width: parent.width
            height: 40 * row.scaleFactor
            label: rowRule.addCaption
            enabled: rowRule.addEnabled
            onClicked: rowRule.onAddClicked()
        }
    }

    Rectangle {
        objectName: "separator"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, row.scaleFactor)
        color: "#E1E1E1"
    }
}
