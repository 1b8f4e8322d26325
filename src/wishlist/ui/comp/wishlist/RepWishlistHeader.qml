import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// Above the representative's bag list: the quick-add box, hidden until the host shows it, and
// the drop-down that orders the list, which the host may remove for good. A tap on the box
// gives showQuickAdd; a new choice is recorded for analytics (by the host's tracker), kept in
// selectedIndex and given as itemSelected. Choosing the entry already chosen is no choice.
Item {
    id: header
    objectName: "repWishlistHeader"


    property string txtQuickAdd: ""
    property string txtQuickAddMessage: ""
    property bool showQuickOrder: false
    property bool showGroupDropDown: true
    property var dataProvider: []
    property int selectedIndex: 0
    readonly property alias groupByDropDown: dropDown
    // The holder's analytics: an object with track(section, view, action, data).
    property var tracker: null
    property string analyticsSection: ""
    property string analyticsView: ""
    readonly property var linkNames: ["RecentlyAdded", "Campaign", "Product", "Customer"]
    readonly property real scaleFactor: StyleSheet.scaleFactor

    property bool complete: false
    property bool quickAddShown: false
    property bool dropDownRemoved: false

    signal showQuickAdd()
    signal itemSelected()

    height: column.height

    function choose(index) {
        if (index === selectedIndex || index < 0)
            return
        if (tracker)
            tracker.track(analyticsSection, analyticsView, "trackClick",
                          { linkName: "ViewBy:" + (linkNames[index] || "") })
        selectedIndex = index
        itemSelected()
    }

    function destroyHeader() {
        complete = false
        visible = false
    }

    onShowQuickOrderChanged: {
        if (complete)
            quickAddShown = showQuickOrder
    }
    onShowGroupDropDownChanged: {
        if (!showGroupDropDown)
            dropDownRemoved = true
    }
    onDataProviderChanged: {
        if (complete)
            dropDown.dataProvider = dataProvider
    }
    Component.onCompleted: {
        complete = true
        dropDown.dataProvider = dataProvider
    }

    Column {
        id: column
        width: header.width
        topPadding: 10 * header.scaleFactor
        bottomPadding: 10 * header.scaleFactor
        spacing: 10 * header.scaleFactor

        Rectangle {
            objectName: "quickAddBox"
            visible: header.quickAddShown
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 30 * header.scaleFactor
            height: visible ? quickAddTexts.height + 20 * header.scaleFactor : 0
            color: "#FFFFFF"
            border.color: "#CACACA"
            border.width: 1

            Column {
                id: quickAddTexts
                anchors.left: parent.left
                anchors.leftMargin: 10 * header.scaleFactor
                anchors.right: quickAddIcon.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3 * header.scaleFactor

                BexaLabel {
                    objectName: "quickAddTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    styleName: "text14HelveticaBold"
                    text: header.txtQuickAdd
                }
                BexaLabel {
                    objectName: "quickAddMessage"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    styleName: "text12HelveticaNormal"
                    text: header.txtQuickAddMessage
                }
            }
            StyleableBitmapImage {
                id: quickAddIcon
                objectName: "quickAddIcon"
                anchors.right: parent.right
                anchors.rightMargin: 10 * header.scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * header.scaleFactor
                height: 24 * header.scaleFactor
                styleName: "quickAddIcon"
            }
            MouseArea {
                objectName: "quickAddTouch"
                anchors.fill: parent
                onClicked: header.showQuickAdd()
            }
        }

        MobileDropdown {
            id: dropDown
            objectName: "groupByDropDown"
            visible: !header.dropDownRemoved
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 30 * header.scaleFactor
            height: visible ? implicitHeight : 0
            labelField: "category"
            onItemSelected: (index, item) => header.choose(index)
        }
    }
}
