import QtQuick
import Bexa.Shell
import Bexa.Controls

// Stands in for an overlay the app opens by name before its feature is built (the search and
// PIN overlays of the menu): shows the overlay's name and, for a search, the text it was given;
// its close icon slides it out again.
PopOverView {
    id: overlay
    objectName: "placeholderPopOverView"

    property string searchText: ""
    property bool contentShown: false

    // The search overlay's operations: remember the text, show it once opened.
    function startSearch(text) {
        searchText = text === undefined ? "" : String(text)
    }
    function showView() {
        contentShown = true
    }
    function removeAllElements() {
        contentShown = false
        searchText = ""
    }

    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            showView()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 40 * StyleSheet.scaleFactor
        spacing: 10 * StyleSheet.scaleFactor

        BexaLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            styleName: "text18TimesItalic"
            color: StyleSheet.color("placeholderView", "color", "#6D6D6D")
            text: overlay.viewClassName
        }
        BexaLabel {
            objectName: "searchTextLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            styleName: "text14HelveticaNormal"
            visible: overlay.contentShown && overlay.searchText !== ""
            text: overlay.searchText
        }
    }

    IconButton {
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 5 * StyleSheet.scaleFactor
        styleName: "iconCloseButton"
        onClicked: overlay.close()
    }
}
