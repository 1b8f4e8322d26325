import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Profile

// The crop editor: the photo under a square window as wide as the editor, between two fade
// bars, with the title bar above and the button bar below. Gestures move, zoom and turn the
// photo about the touch centre, the rotate button turns it a quarter clockwise; the rule keeps
// the transform and makes the crop. Use Photo raises ViewEvent "image_cropped" with the crop
// once a photo is shown; Retake raises "retake_camera".
Item {
    id: editor
    objectName: "imageEditor"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real barHeight: 70 * scaleFactor
    // The image area between the title and button bars, and each fade bar in it.
    readonly property real imageAreaHeight: height - 140 * scaleFactor
    readonly property real fadeBarHeight: (imageAreaHeight - width) / 2
    readonly property real windowTop: barHeight + fadeBarHeight
    readonly property alias rule: rule
    readonly property alias image: image
    readonly property alias imageContainer: imageContainer
    readonly property alias topRec: topRec
    readonly property alias bottomRec: bottomRec
    readonly property alias topGrp: topGrp
    readonly property alias bottomGrp: bottomGrp
    readonly property alias rotateIconGroup: rotateIconGroup

    function setImage(source) {
        rule.setImage(source)
        bottomGrp.z = 4
    }

    function usePhoto() {
        const crop = rule.useCrop()
        if (crop)
            Bus.raise(ViewEvent.IMAGE_CROPPED, crop)
    }

    clip: true

    ImageEditorRule {
        id: rule
        windowSize: editor.width
    }

    CropPhotoView {
        id: image
        objectName: "image"
        anchors.fill: parent
        rule: rule
        windowTop: editor.windowTop

        property real lastScale: 1
        property real lastRotation: 0
        property vector2d lastPinchMove: Qt.vector2d(0, 0)
        property vector2d lastDragMove: Qt.vector2d(0, 0)

        PinchHandler {
            id: pinch
            objectName: "pinch"
            target: null
            minimumPointCount: 2
            onActiveChanged: {
                image.lastScale = activeScale
                image.lastRotation = rotation
                image.lastPinchMove = translation
            }
            onUpdated: {
                const centre = centroid.position
                const x = centre.x
                const y = centre.y - editor.windowTop
                if (activeScale !== image.lastScale && image.lastScale > 0)
                    rule.zoom(activeScale / image.lastScale, x, y)
                if (rotation !== image.lastRotation)
                    rule.turn(rotation - image.lastRotation, x, y)
                const move = translation.minus(image.lastPinchMove)
                if (move.x !== 0 || move.y !== 0)
                    rule.pan(move.x, move.y)
                image.lastScale = activeScale
                image.lastRotation = rotation
                image.lastPinchMove = translation
            }
        }

        DragHandler {
            id: drag
            objectName: "drag"
            target: null
            maximumPointCount: 1
            onActiveChanged: image.lastDragMove = activeTranslation
            onActiveTranslationChanged: {
                if (!active)
                    return
                const move = activeTranslation.minus(image.lastDragMove)
                rule.pan(move.x, move.y)
                image.lastDragMove = activeTranslation
            }
        }
    }

    Item {
        id: imageContainer
        objectName: "imageContainer"
        y: editor.barHeight
        width: editor.width
        height: editor.imageAreaHeight

        Rectangle {
            id: topRec
            objectName: "topRec"
            width: parent.width
            height: Math.max(0, editor.fadeBarHeight)
            color: "#000000"
            opacity: 0.6
        }
        Rectangle {
            id: bottomRec
            objectName: "bottomRec"
            y: editor.fadeBarHeight + editor.width
            width: parent.width
            height: Math.max(0, editor.fadeBarHeight)
            color: "#000000"
            opacity: 0.6
        }
    }

    Rectangle {
        id: topGrp
        objectName: "topGrp"
        z: 5
        width: editor.width
        height: editor.barHeight
        color: "#FFFFFF"

        BexaLabel {
            id: lblScaleScrop
            objectName: "lblScaleScrop"
            anchors.centerIn: parent
            width: parent.width - 20 * editor.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            styleName: "text16HelveticaNormal"
            textFormat: Text.PlainText
            text: Texts.esp_sacle_crop_page_title
        }
    }

    Rectangle {
        id: bottomGrp
        objectName: "bottomGrp"
        z: 4
        y: editor.height - editor.barHeight
        width: editor.width
        height: editor.barHeight
        color: "#FFFFFF"

        Row {
            anchors.centerIn: parent
            spacing: 20 * editor.scaleFactor

            StyleableButton {
                id: btnRetake
                objectName: "btnRetake"
                width: 120 * editor.scaleFactor
                height: 44 * editor.scaleFactor
                label: Texts.esp_retake
                onClicked: Bus.raise(ViewEvent.RETAKE_CAMERA)
            }
            StyleableButton {
                id: btnUsePhoto
                objectName: "btnUsePhoto"
                width: 120 * editor.scaleFactor
                height: 44 * editor.scaleFactor
                label: Texts.esp_use_photo
                enabled: rule.hasPhoto
                opacity: enabled ? 1 : 0.5
                onClicked: editor.usePhoto()
            }
        }
    }

    Item {
        id: rotateIconGroup
        objectName: "rotateIconGroup"
        z: 6
        anchors.right: parent.right
        anchors.rightMargin: 10 * editor.scaleFactor
        y: editor.windowTop + editor.width - height - 10 * editor.scaleFactor
        width: 33 * editor.scaleFactor
        height: 33 * editor.scaleFactor

        Rectangle {
            id: rotateIcon
            objectName: "rotateIcon"
            anchors.fill: parent
            radius: width / 2
            color: "#FFFFFF"
            opacity: 0.85

            BexaLabel {
                anchors.centerIn: parent
                styleName: "text16HelveticaBold"
                text: "\u21BB"
            }
        }

        HitArea {
            objectName: "rotateHitArea"
            anchors.fill: parent
            onClicked: rule.rotateQuarter()
        }
    }
}
