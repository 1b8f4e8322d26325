pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The pick list: a full-screen overlay whose pink header holds a back button and the search
// box, over the rows (recycled renderers) or the no-result message. Its host sets the kind,
// its item's identifier and the label column before the rows, opens it from the right and
// receives the pick on the bus; the back button closes it without a pick.
PopOverView {
    id: view
    objectName: "dropDownListView"

    property alias dropDownType: pm.dropDownType
    property alias classRef: pm.classRef
    property alias fieldName: pm.fieldName
    property alias dataFieldName: pm.dataFieldName
    property alias dataProvider: pm.dataProvider
    readonly property alias pm: pm
    readonly property alias list: list
    readonly property alias searchBox: searchBox
    readonly property real scaleFactor: StyleSheet.scaleFactor

    function closeList() {
        searchBox.formItem.txt.focus = false
        view.forceActiveFocus()
        close()
    }

    function runSearch() {
        pm.search(searchBox.formItem.txt.text)
        searchBox.formItem.txt.focus = false
        view.forceActiveFocus()
    }

    screenName: ""
    viewPageName: "Address:Select Province"
    viewSection: "Address"

    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            pm.activated()
    }

    DropDownListViewPM {
        id: pm
        onCloseRequested: view.closeList()
    }

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
    }

    Rectangle {
        id: header
        objectName: "header"
        width: parent.width
        height: 55 * view.scaleFactor
        color: "#ED008C"

        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            width: Math.max(icon.implicitWidth, 40 * view.scaleFactor)
            styleName: "iconBackWhiteButton"
            Component.onCompleted: isRTL(true)
            onClicked: view.closeList()
        }

        SearchInputBox {
            id: searchBox
            objectName: "searchBox"
            anchors.right: parent.right
            anchors.rightMargin: 8 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.82
            height: pm.searchHeight * view.scaleFactor
            Component.onCompleted: {
                formItem.txt.styleName = "text14HelveticaBold"
                formItem.txt.color = "#FFFFFF"
                formItem.setPromptColor("#FFFFFF")
                formItem.setPromptOpacity(0.5)
                formItem.txt.enter.connect(view.runSearch)
                searchIconButton.clicked.connect(view.runSearch)
            }
        }
    }

    BexaListView {
        id: list
        objectName: "list"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: pm.listShown
        model: pm.shownList
        reuseItems: true

        delegate: DropDownRenderer {
            lblField: pm.fieldName
            classReferenceId: pm.classRef
            label: {
                void pm.shownList
                return pm.labelAt(index)
            }
            onChosen: itemIndex => pm.select(itemIndex)
        }
    }

    BexaLabel {
        objectName: "noResultMessage"
        anchors.top: header.bottom
        anchors.topMargin: 20 * view.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40 * view.scaleFactor
        visible: pm.noResultShown
        styleName: "text16HelveticaNormal"
        color: "#FFFFFF"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: pm.noResultText
    }
}
