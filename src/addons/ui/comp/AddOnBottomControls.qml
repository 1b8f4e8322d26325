import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The foot of an add-on step: a separator, the full-width action button (when shown) and the
// previous link.
Column {
    id: controls
    objectName: "bottomControls"

    property bool buttonShown: true
    property alias buttonLabel: actionButton.label
    property alias buttonEnabled: actionButton.enabled
    property alias previousLabel: previousLink.label
    // The previous link acts when the finger goes down rather than on the click.
    property bool previousOnTouchDown: false
    readonly property alias actionButton: actionButton
    readonly property alias previousLink: previousLink
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal actionTapped()
    signal previousTapped()

    anchors.bottom: parent.bottom
    width: parent.width
    bottomPadding: 10 * scaleFactor
    spacing: 10 * scaleFactor

    Rectangle {
        width: parent.width
        height: 1
        color: "#CCCCCC"
    }
    StyleableButton {
        id: actionButton
        objectName: "actionButton"
        visible: controls.buttonShown
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20 * controls.scaleFactor
        height: 38 * controls.scaleFactor
        onClicked: controls.actionTapped()
    }
    LinkButton {
        id: previousLink
        objectName: "previousLink"
        anchors.horizontalCenter: parent.horizontalCenter
        themeColor: "black"
        iconType: "arrow_icon_previous"
        label: Texts.chk_previous_page
        Component.onCompleted: isRTL(true)
        onClicked: if (!controls.previousOnTouchDown) controls.previousTapped()
        // Acted on once the press has been taken in, not while the button is still updating.
        onDownChanged: if (down && controls.previousOnTouchDown) Qt.callLater(controls.previousTapped) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }
}
