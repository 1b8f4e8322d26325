import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A representative's row on the settings screens: the photo (the default picture when there
// is none or it fails to load), an optional line above the name, the name as plain text and
// an arrow that marks the row as tappable.
Item {
    id: row

    property string photoAddress: ""
    property string headerText: ""
    property string nameText: ""
    readonly property bool photoLoaded: photoAddress !== "" && photo.status !== Image.Error
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal tapped()

    width: parent ? parent.width : 0
    height: 72 * scaleFactor

    Image {
        id: photo
        objectName: "profilePhoto"
        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 50 * row.scaleFactor
        height: 50 * row.scaleFactor
        fillMode: Image.PreserveAspectCrop
        visible: row.photoLoaded
        source: row.photoAddress
    }

    Image {
        objectName: "defaultPhoto"
        anchors.fill: photo
        visible: !row.photoLoaded
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        source: {
            void StyleSheet.revision
            return StyleSheet.image("defaultRepIconRepSettings", "source")
        }
    }

    Column {
        id: labels
        anchors.left: photo.right
        anchors.leftMargin: 15 * row.scaleFactor
        anchors.right: arrow.left
        anchors.rightMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * row.scaleFactor

        BexaLabel {
            objectName: "profileHeader"
            visible: row.headerText !== ""
            width: labels.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text12HelveticaNormal"
            text: row.headerText
        }
        BexaLabel {
            objectName: "profileName"
            width: labels.width
            elide: Text.ElideRight
            styleName: "text15HelveticaBold"
            horizontalAlignment: Text.AlignLeft
            text: row.nameText
        }
    }

    Image {
        id: arrow
        objectName: "profileArrow"
        anchors.right: parent.right
        anchors.rightMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 8 * row.scaleFactor
        height: 14 * row.scaleFactor
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        mirror: AppConstants.isRtl
        source: {
            void StyleSheet.revision
            return StyleSheet.image("menuPanelRenderer", "iconRightArrow")
        }
    }

    Rectangle {
        objectName: "profileSeparator"
        anchors.bottom: parent.bottom
        width: row.width
        height: Math.max(1, row.scaleFactor)
        color: "#D0D0D0"
    }

    MouseArea {
        objectName: "profileHitArea"
        anchors.fill: parent
        onClicked: row.tapped()
    }
}
