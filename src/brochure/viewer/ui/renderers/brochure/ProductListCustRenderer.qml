import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// A customer's product row: the line number, name and price, and when expanded the quantity
// and Add. The rules and the row's own state live in its rule, kept when the list reuses the
// row for another product.
Item {
    id: row
    objectName: "productListCustRenderer"

    required property int index
    required property var model
    property ListView owningList: ListView.view /* qmllint disable type */ // ListView.view is the owning list; Qt 6.4 types the attached view as ItemView
    property alias rowRule: rowRule
    property var presets: ({})

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool expanded: rowRule.selected
    readonly property real textsHeight: itemLabel.height + nameLabel.height
                                        + (priceLabel.visible ? priceLabel.height : 0)
    readonly property real targetHeight: heightFor(expanded)
    function heightFor(open) {
        return open ? rowRule.expandedHeight(textsHeight, quantityField.height, addButton.height, 0, 0)
                    : rowRule.collapsedHeight(textsHeight)
    }
    readonly property var shownRecord: [row.index, row.model.isSelected]

    width: owningList ? owningList.width : 0
    clip: true
    // The panel stays left to right; its rows lay themselves out from the right in right-to-left
    // markets (positions by anchors, so that they mirror, and texts aligned to the right).
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    ProductListRowRule {
        id: rowRule
        eventSource: row
        scaleFactor: row.scaleFactor
        list: row.owningList ? row.owningList.settings : null /* qmllint disable type */ // owningList is the SpreadProductList that makes this row; naming its type here would be a cyclic type reference
        itemText: row.presets.itemText || "[Item #]"
    }

    function show() {
        if (row.owningList && row.owningList.dataProvider) /* qmllint disable type */ // owningList is the SpreadProductList that makes this row; naming its type here would be a cyclic type reference
            rowRule.data = row.owningList.dataProvider.get(row.index)
        if (quantityField.displayText !== rowRule.quantityText)
            quantityField.displayText = rowRule.quantityText
    }
    onShownRecordChanged: show()
    Component.onCompleted: {
        show()
        height = targetHeight
    }
    Connections {
        target: rowRule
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
        objectName: "expandedForm"
        visible: row.expanded
        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        y: texts.y + texts.height + 10 * row.scaleFactor
        width: row.width - 30 * row.scaleFactor
        spacing: 10 * row.scaleFactor
        LabelledTextInput {
            id: quantityField
            objectName: "quantityField"
            // At the leading edge: the right one when the row is mirrored.
            anchors.left: parent.left
            width: 108 * row.scaleFactor
            height: 40 * row.scaleFactor
            labelWidth: 51 * row.scaleFactor
            labelPlacement: "left"
            displayLabel: rowRule.quantityCaption
            labelPrompt: rowRule.quantityPrompt
            onTextChange: rowRule.quantityText = displayText
            onKeyboardActivate: rowRule.keypadOpen = true
            onKeyboardDeactivate: rowRule.keypadOpen = false
        }
        StyleableButton {
            id: addButton
            objectName: "addButton"
            width: parent.width
            height: 40 * row.scaleFactor
            label: rowRule.addCaption
            iconType: "add"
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
