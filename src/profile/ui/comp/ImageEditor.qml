import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The crop editor: the picture under a square window as wide as the editor, between two dark
// bars. One finger moves the picture, two fingers move, scale and turn it, the rotate icon
// turns it by 90 degrees. "Use Photo" takes the square as a bitmap (ViewEvent "image_cropped"),
// "Retake" asks for another picture (ViewEvent "retake_camera").
Item {
    id: editor
    objectName: "imageEditor"

    property string source: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real barHeight: Math.max(0, (height - 140 * scaleFactor - width) / 2)
    readonly property alias cropWindow: cropWindow

    function useCrop() {
        cropWindow.grabToImage(result => Bus.raise(ViewEvent.IMAGE_CROPPED, result.image))
    }

    BexaLabel {
        id: title
        objectName: "title"
        width: parent.width
        height: 40 * editor.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styleName: "text16HelveticaNormal"
        textFormat: Text.PlainText
        text: Texts.esp_sacle_crop_page_title
    }

    Item {
        id: stage
        anchors.top: title.bottom
        width: parent.width
        height: editor.width + 2 * editor.barHeight
        clip: true

        Item {
            id: cropWindow
            objectName: "cropWindow"
            y: editor.barHeight
            width: editor.width
            height: editor.width
            clip: true

            Image {
                id: picture
                objectName: "picture"
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                fillMode: Image.PreserveAspectCrop
                source: editor.source

                DragHandler {}
                PinchHandler {}
            }
        }

        GroupArea {
            width: parent.width
            height: editor.barHeight
            bgColor: "#000000"
            bgAlpha: 0.6
        }
        GroupArea {
            y: editor.barHeight + editor.width
            width: parent.width
            height: editor.barHeight
            bgColor: "#000000"
            bgAlpha: 0.6
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * editor.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10 * editor.scaleFactor

        StyleableButton {
            objectName: "retakeButton"
            width: 110 * editor.scaleFactor
            height: 44 * editor.scaleFactor
            label: Texts.esp_retake
            onClicked: Bus.raise(ViewEvent.RETAKE_CAMERA)
        }
        StyleableButton {
            objectName: "rotateButton"
            width: 44 * editor.scaleFactor
            height: 44 * editor.scaleFactor
            label: "\u21BB"
            onClicked: picture.rotation += 90
        }
        StyleableButton {
            objectName: "usePhotoButton"
            width: 110 * editor.scaleFactor
            height: 44 * editor.scaleFactor
            label: Texts.esp_use_photo
            onClicked: editor.useCrop()
        }
    }
}
