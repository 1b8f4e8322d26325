import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The inside of the app's browsers: the header bar, the web view under it and, when asked
// for, the footer band under the page. The web view is disposed once it leaves the display:
// a closed browser is never reopened.
Item {
    id: page
    objectName: "browserPage"

    property string title: ""
    property bool hasFooter: false
    property string footerText: ""
    readonly property alias webView: web
    readonly property alias header: header
    readonly property real scaleFactor: StyleSheet.scaleFactor

    // Either header button.
    signal closeRequested()
    // After the web view was disposed.
    signal webViewRemoved()

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        anchors.top: parent.top
        headerText: page.title
        cancelStyleName: "iconCloseButton"
        showActionButton: false
        onCancelButtonHandler: page.closeRequested()
        onSaveButtonHandler: page.closeRequested()
    }

    StageWebViewContainer {
        id: web
        objectName: "webView"
        y: 48 * page.scaleFactor
        width: page.width
        height: page.height - (page.hasFooter ? 113 : 48) * page.scaleFactor

        property bool removed: false

        onRemovedFromDisplay: {
            if (removed)
                return
            removed = true
            dispose()
            page.webViewRemoved()
        }
    }

    Loader {
        objectName: "footerLoader"
        active: page.hasFooter
        anchors.bottom: parent.bottom
        width: page.width
        height: 65 * page.scaleFactor
        sourceComponent: GoogleMapFooter {
            footerText: page.footerText /* qmllint disable unqualified */ // Bound would fix it, but Qt 6.4's Loader refuses bound components
        }
    }
}
