import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// The page of the submission outcome screens: a title bar with a back icon over a scrolling
// group holding the outcome panel. Retry and the back icon both raise back.
Item {
    id: page

    property string title: ""
    property alias panel: panel
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal back()

    Rectangle {
        anchors.fill: parent
        color: "#F4F4F4"
    }

    HeaderNavigation {
        id: header
        objectName: "outcomeHeader"
        anchors.top: parent.top
        lblViewTitle.text: page.title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: backButton.parent = navBar

        IconButton {
            id: backButton
            objectName: "backButton"
            width: 40 * page.scaleFactor
            height: 40 * page.scaleFactor
            styleName: "backButton"
            Component.onCompleted: isRTL(true)
            onClicked: page.back()
        }
    }

    BexaFlickable {
        objectName: "outcomeScroller"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: page.width
        contentHeight: Math.max(height, panel.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        PartialOrderSubmitConfirmation {
            id: panel
            width: page.width
            height: Math.max(parent.height, implicitHeight)
            onResubmit: page.back()
        }
    }
}
