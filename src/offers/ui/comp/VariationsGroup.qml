import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// One variation row of the variations and deal pop-overs: the drop-down of the variations with
// their images, the quantity box, the remove icon and the maximum-quantity line above the box.
// Every quantity change goes on the bus as that one group's text; the user sums the groups
// and removes one on removeComp. Set dataProvider before the group is added to preselect its
// first record.
Item {
    id: group

    // The variations to choose from (the group's `data`: an Item's data is its children).
    property alias dataProvider: rule.data
    property string labelField: "lineDescTxt"
    property string imageField: "itemImgUrl"
    property alias prodLimit: rule.prodLimit
    property alias visibility: rule.visibility
    property alias scrollPos: rule.scrollPos
    property alias qtyInfo: rule.qtyInfo
    property alias identifier: rule.identifier
    readonly property alias quantity: rule.quantity
    readonly property alias selectedItem: rule.selectedItem
    readonly property alias quantityBox: box
    readonly property alias rule: rule
    // The box's first "0" is no quantity change.
    property bool settingBox: true
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor

    signal removeComp()

    Component.onCompleted: settingBox = false

    // Only variations whose records carry the image field show images (deal variants do not).
    function hasImages() {
        const records = rule.data || []
        return records.length > 0 && records[0][group.imageField] !== undefined
    }

    width: parent ? parent.width : 300 * scaleFactor
    readonly property real errorHeight: errorLine.visible ? errorLine.implicitHeight : 0
    height: errorHeight + Math.max(dropDown.height, box.height) + 2 * gap

    VariationsGroupRule {
        id: rule
        onRemoveComp: group.removeComp()
        onBoxTextChanged: {
            group.settingBox = true
            box.displayText = rule.boxText
            group.settingBox = false
        }
    }

    BexaLabel {
        id: errorLine
        objectName: "errorLine"
        visible: rule.errorShown
        anchors.right: box.right
        y: group.gap / 2
        styleName: "text12HelveticaNormal"
        color: "#F30129"
        maximumLineCount: 1
        text: rule.errorText
    }

    MobileDropdown {
        id: dropDown
        objectName: "variationsDropDown"
        // Anchored, not placed at an x, so that right to left it moves to the right side
        // opposite the quantity box.
        anchors.left: parent.left
        anchors.leftMargin: group.gap
        y: group.gap / 2 + group.errorHeight + group.gap / 2
        width: group.width - 4 * group.gap - box.width - removeIcon.width
        showImage: group.hasImages()
        labelField: group.labelField
        imageField: group.imageField
        dataProvider: rule.data
        selectedIndex: rule.data && rule.data.length > 0 ? 0 : -1
        onItemSelected: (index, item) => rule.select(item)
    }

    NumberTextInput {
        id: box
        objectName: "quantityBox"
        anchors.right: removeIcon.left
        anchors.rightMargin: group.gap
        anchors.verticalCenter: dropDown.verticalCenter
        displayText: "0"
        styleName: rule.errorShown ? "errorQuantityBox" : ""
        onTextChange: {
            if (!group.settingBox)
                rule.quantityTextChanged(box.displayText)
        }
        onKeyboardDeactivate: rule.keypadClosed()
        Rectangle {
            objectName: "errorFrame"
            anchors.fill: parent
            visible: rule.errorShown
            color: "transparent"
            border.color: "#F30129"
            border.width: Math.max(1, group.scaleFactor)
            radius: 4 * group.scaleFactor
        }
    }

    GraphicBitmapImage {
        id: removeIcon
        objectName: "removeIcon"
        visible: rule.visibility
        anchors.right: parent.right
        anchors.rightMargin: group.gap
        anchors.verticalCenter: dropDown.verticalCenter
        width: 24 * group.scaleFactor
        height: 24 * group.scaleFactor
        // The class holds only the button's up and down pictures, no "source" for the style.
        image.source: StyleSheet.revision, StyleSheet.image("iconWishlistRemoveButton", "iconUp")
        onClicked: rule.removeTapped()
    }
}
