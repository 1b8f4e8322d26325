import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The single-choice picker: the chosen row's label (or the prompt) in a rounded white box with
// an arrow. A tap slides up its menu; a tap on a row closes the menu, shows the row and raises
// itemSelected ("item_selected"). Values set in code never raise it. The field builds its one
// menu when it is first shown and drops it when it leaves the display.
Item {
    id: field
    objectName: "mobileDropdown"

    property bool showImage: false
    property alias showDateDropDown: rule.showDateDropDown
    property bool showDefaultBorder: true
    property alias dataProvider: rule.dataProvider
    property alias labelField: rule.labelField
    property alias imageField: rule.imageField
    property alias selectedIndex: rule.selectedIndex
    readonly property alias selectedItem: rule.selectedItem
    property alias prompt: rule.prompt
    property alias labelStyleName: rule.labelStyleName
    property alias isRightAlign: rule.isRightAlign
    property alias displayLabelXPos: rule.displayLabelXPos
    property alias openFrom: rule.openFrom
    property alias isSort: rule.isSort
    readonly property alias rule: rule
    readonly property alias label: label
    property var dropDownMenu: null
    property string styleName: "mobileDropdown"
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal itemSelected(int selectedIndex, var selectedItem)

    function buildMenu() {
        if (dropDownMenu || !Window.window)
            return
        rule.build()
        const menu = menuComponent.createObject(null, {
                                                    showImage: field.showImage,
                                                    showDateDropDown: field.showDateDropDown
                                                })
        menu.rule.placeOnTop(menu, field) /* qmllint disable type */ // createObject() gives the component's own type; Qt 6.4 types it as QObject
        menu.dropdownItemClick.connect(handleMenuItemClick)
        dropDownMenu = menu
        rule.menu = menu.rule
    }

    function dropMenu() {
        if (!dropDownMenu)
            return
        rule.menu = null
        dropDownMenu.destroy()
        dropDownMenu = null
    }

    function handleMenuItemClick(index, item) {
        dropDownMenu.closeMenu()
        rule.pick(index, item)
    }

    implicitHeight: 40 * scaleFactor

    Window.onWindowChanged: Window.window ? buildMenu() : dropMenu()
    Component.onCompleted: buildMenu()
    Component.onDestruction: dropMenu()

    MobileDropdownRule {
        id: rule
        onItemSelected: (index, item) => field.itemSelected(index, item)
    }

    Rectangle {
        anchors.fill: parent
        visible: field.showDefaultBorder
        color: "#FFFFFF"
        border.color: "#CACACA"
        border.width: 1 * field.scaleFactor
        radius: 4.5 * field.scaleFactor
    }

    Image {
        id: arrow
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: 7 * field.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth * field.scaleFactor
        height: implicitHeight * field.scaleFactor
        mirror: rule.arrowRightToLeft
        source: {
            void StyleSheet.revision
            return StyleSheet.image(field.styleName, "backgroundImage")
        }
    }

    Image {
        id: itemImage
        objectName: "itemImage"
        anchors.left: parent.left
        anchors.leftMargin: 10 * field.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 25 * AppConstants.scaleFactor
        height: field.height / 2
        fillMode: Image.PreserveAspectFit
        visible: field.showImage
        source: rule.displayImage
    }

    BexaLabel {
        id: label
        objectName: "displayLabel"
        anchors.left: parent.left
        anchors.leftMargin: rule.labelXPosSet ? rule.labelXPos * field.scaleFactor
                                              : (field.showImage ? 45 : 15) * field.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        // Up to the arrow: a fixed share of a narrow field cuts the chosen row's words.
        width: Math.max(0, field.width - anchors.leftMargin - arrow.anchors.rightMargin
                        - arrow.width - 5 * field.scaleFactor)
        styleName: rule.shownStyleName
        text: rule.displayText
        maximumLineCount: 1
        // A choice longer than the room is drawn a little smaller before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10 * field.scaleFactor
        elide: Text.ElideRight
        // "left" means the left edge, whatever the layout's direction.
        horizontalAlignment: rule.labelAlignedLeft && LayoutMirroring.enabled ? Text.AlignRight
                                                                              : Text.AlignLeft
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (field.dropDownMenu)
                field.dropDownMenu.openMenu()
        }
    }

    Component {
        id: menuComponent
        MobileMenu {}
    }
}
