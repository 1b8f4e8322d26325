import QtQuick
import Bexa.Shell
import Bexa.Controls

// The title bar of the overlays: a cancel button at one end, the title in the middle and a
// save button at the other end. It closes nothing itself: it raises cancelButtonHandler or
// saveButtonHandler on itself and the overlay decides. Made while the network is down, its save
// button starts disabled; only the overlay enables it again.
Item {
    id: header
    objectName: "popViewHeader"

    property string headerText: ""
    property string cancelStyleName: "iconCancelButton"
    property string saveStyleName: "iconSaveButton"
    property bool showActionButton: true
    property bool showBorder: true
    property string styleName: "popViewHeader"
    readonly property alias cancelButton: cancelButton
    readonly property alias saveButton: saveButton
    readonly property alias headerLabel: headerLabel
    readonly property real scaleFactor: StyleSheet.scaleFactor

    // "cancelButtonHandler" and "saveButtonHandler".
    signal cancelButtonHandler()
    signal saveButtonHandler()

    width: parent ? parent.width : implicitWidth
    height: 48 * scaleFactor

    PopViewHeaderRule {
        id: rule
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: {
            void StyleSheet.revision
            return StyleSheet.color(header.styleName, "backgroundColor", "#FFFFFF")
        }
    }

    Rectangle {
        objectName: "border"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, header.scaleFactor)
        visible: header.showBorder
        color: {
            void StyleSheet.revision
            return StyleSheet.color(header.styleName, "borderColor", "#D5D5D5")
        }
    }

    IconButton {
        id: cancelButton
        objectName: "cancelButton"
        anchors.left: parent.left
        anchors.leftMargin: 4 * header.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: header.cancelStyleName
        onClicked: header.cancelButtonHandler()
    }

    BexaLabel {
        id: headerLabel
        objectName: "headerLabel"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, header.width - 2 * (48 + 8) * header.scaleFactor)
        horizontalAlignment: Text.AlignHCenter
        styleName: "text18HelveticaBold"
        maximumLineCount: 1
        // A title longer than the space between the buttons (a longer language's) is drawn
        // smaller rather than cut; only one too long even then is elided.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12 * header.scaleFactor
        elide: Text.ElideRight
    }

    IconButton {
        id: saveButton
        objectName: "saveButton"
        anchors.right: parent.right
        anchors.rightMargin: 4 * header.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: header.saveStyleName
        visible: header.showActionButton
        opacity: enabled ? 1 : 0.4
        onClicked: header.saveButtonHandler()
    }

    onHeaderTextChanged: headerLabel.text = headerText

    Component.onCompleted: {
        headerLabel.text = headerText
        if (!rule.hasNetworkConnection())
            saveButton.enabled = false
    }
}
