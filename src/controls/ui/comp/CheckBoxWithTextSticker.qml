import QtQuick
import Bexa.Shell
import Bexa.Controls

// A circular indicator (the sticker) followed by a text. It has no selection of its own:
// screens pair two of them as a radio choice by giving one the "selectedIndicatorIcon" picture
// and the other the "whiteCircleIndicatorIcon" one, and compare selectedStickerSource.
// Screens listen to clicked.
Item {
    id: control
    objectName: "checkBoxWithTextSticker"

    property string styleName: "checkBoxWithTextSticker"
    // The picture last given to the sticker, or the white circle when none was given.
    property url selectedStickerSource
    readonly property alias sticker: sticker
    readonly property alias labelText: labelText
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property bool imageGiven: false
    property bool imagePending: false
    property bool stickerComplete: false

    signal clicked()

    function setStikerImage(source) {
        selectedStickerSource = source
        imageGiven = true
        if (stickerComplete) {
            sticker.image.source = source
            return
        }
        imagePending = true
    }

    function setStikerText(text) {
        labelText.text = text
    }

    function setStikerTextStyle(styleName) {
        labelText.styleName = styleName
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 10

        GraphicBitmapImage {
            id: sticker
            objectName: "sticker"
            anchors.verticalCenter: parent.verticalCenter
            width: StyleSheet.number(control.styleName, "size", 20) * control.scaleFactor
            height: width
            onClicked: control.clicked()
            Component.onCompleted: {
                control.stickerComplete = true
                if (!control.imagePending)
                    return
                image.source = control.selectedStickerSource
                control.imagePending = false
            }
        }

        BexaLabel {
            id: labelText
            objectName: "labelText"
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: control.clicked()
    }

    Component.onCompleted: {
        row.spacing = 10 * scaleFactor
        sticker.image.smooth = true
        sticker.image.mipmap = true
        sticker.image.sourceSize = Qt.size(sticker.width * 2, sticker.height * 2)
        if (imageGiven)
            return
        const whiteCircle = StyleSheet.image(styleName, "whiteCircleIndicatorIcon")
        selectedStickerSource = whiteCircle
        sticker.image.source = whiteCircle
    }
}
