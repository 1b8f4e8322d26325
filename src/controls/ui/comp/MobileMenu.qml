import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The pop-up menu: a list of rows that slides up from the bottom of the application over a
// dimmed screen. It waits parked below the application until openMenu(); any tap on it closes
// it, and a tap on a row reports the row with dropdownItemClick ("dropdownItemClick"). While it
// is open the back key does nothing else. Stand-alone users size it to the application, place
// it with rule.placeOnTop, set selectedIndex and dataProvider, and call closeMenu after a pick.
Item {
    id: menu
    objectName: "mobileMenu"

    readonly property alias rule: rule
    property alias dataProvider: rule.dataProvider
    property alias labelField: rule.labelField
    property alias imageField: rule.imageField
    property alias selectedIndex: rule.selectedIndex
    property alias showImage: rule.showImage
    property alias showDateDropDown: rule.showDateDropDown
    property alias isSort: rule.isSort
    readonly property alias list: list

    readonly property int slideDuration: 500
    readonly property real maxListHeight: (AppConstants.appHeight > 0 ? AppConstants.appHeight
                                                                       : height) / 2
    // How far the list is pushed below its resting place at the bottom of the menu.
    property real listOffset: 0
    property Item focusBeforeOpen: null

    signal dropdownItemClick(int selectedIndex, var selectedItem)

    // The row factory for an item: date rows in date mode, plain rows otherwise.
    function getItemRenderer(item) {
        return rule.showDateDropDown ? dateRow : plainRow
    }

    function openMenu() {
        if (!rule.beginOpen())
            return
        focusBeforeOpen = menu.Window.activeFocusItem
        menu.forceActiveFocus()
        slide.from = list.height > 0 ? list.height : maxListHeight
        slide.to = 0
        slide.start()
    }

    function closeMenu() {
        if (!rule.beginClose())
            return
        slide.from = NaN
        slide.to = list.height
        slide.start()
    }

    width: parent ? parent.width : AppConstants.appWidth
    height: parent ? parent.height : AppConstants.appHeight
    // Parked just below the application, out of sight and out of reach of taps.
    y: rule.state === MobileMenuRule.Parked ? height : 0
    visible: rule.state !== MobileMenuRule.Parked

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Back && rule.state !== MobileMenuRule.Parked)
            event.accepted = true
    }

    MobileMenuRule {
        id: rule
        onDropdownItemClick: (index, item) => menu.dropdownItemClick(index, item)
        onStateChanged: {
            if (state !== MobileMenuRule.Parked)
                return
            menu.focus = false
            if (menu.focusBeforeOpen)
                menu.focusBeforeOpen.forceActiveFocus()
            menu.focusBeforeOpen = null
        }
    }

    Tween {
        id: slide
        target: menu
        property: "listOffset"
        duration: menu.slideDuration
        easing: Tween.OutExpo
        onFinished: rule.closeFinished()
    }

    Rectangle {
        objectName: "dimmingLayer"
        anchors.fill: parent
        color: RectUtilConstants.COLOR_BLACK_UINT
        opacity: 0.5
        visible: rule.state === MobileMenuRule.Open
    }

    MouseArea {
        objectName: "dimmedArea"
        anchors.fill: parent
        onClicked: menu.closeMenu()
    }

    BexaListView {
        id: list
        objectName: "menuList"
        width: menu.width
        height: Math.min(contentHeight, menu.maxListHeight)
        y: menu.height - height + menu.listOffset
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        model: rule.rows
        currentIndex: rule.listIndex
        highlightFollowsCurrentItem: false
        // The list always runs left to right; each row decides its own direction.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        // The rows reach this file's ids. ComponentBehavior: Bound would say so, but Qt 6.4's
        // Loader refuses bound components, and the rows are Loaders of this file's components.
        // qmllint disable unqualified
        delegate: Loader {
            id: row

            required property int index
            required property var modelData

            width: ListView.view.width
            sourceComponent: menu.getItemRenderer(modelData)

            Binding {
                target: row.item
                property: "rowData"
                value: row.modelData
            }
            Binding {
                target: row.item
                property: "rowIndex"
                value: row.index
            }
            Binding {
                target: row.item
                property: "selected"
                value: row.index === rule.listIndex
            }
            Binding {
                target: row.item
                property: "showImage"
                value: rule.showImage
            }
            Binding {
                target: row.item
                property: "labelField"
                value: rule.labelField
            }
            Binding {
                target: row.item
                property: "imageField"
                value: rule.imageField
            }
            Binding {
                target: row.item
                property: "listWidth"
                value: list.width
            }
            Connections {
                target: row.item
                function onClicked() {
                    rule.rowTapped(row.index)
                    menu.closeMenu()
                }
            }
        }
        // qmllint enable unqualified
    }

    Component {
        id: plainRow
        MobileMenuItemRenderer {}
    }

    Component {
        id: dateRow
        MobileDropdownItemRenderer {}
    }

    Component.onCompleted: rule.markBuilt()
}
