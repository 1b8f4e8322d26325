import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The choice of a photo's source, placed by its owner on the application's top layer: three
// full-width buttons over a dark layer. Each button, and a tap on the layer, hides the layer
// and raises closeModal; the camera and gallery buttons then ask the app for that source.
Item {
    id: sheet
    objectName: "sharePhotoOptions"

    property bool visibilty: false
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal closeModal()

    // event: the ViewEvent constant to raise, or null for none.
    function choose(event) {
        visibilty = false
        closeModal()
        if (event)
            Bus.raise(event)
    }

    width: AppConstants.appWidth
    height: buttons.height

    Rectangle {
        objectName: "darkLayer"
        parent: sheet.parent
        anchors.fill: parent
        visible: sheet.visibilty
        color: "#000000"
        opacity: 0.4
        z: sheet.z - 0.5

        MouseArea {
            anchors.fill: parent
            onClicked: sheet.choose(null)
        }
    }

    Column {
        id: buttons
        width: parent.width

        StyleableButton {
            objectName: "cameraButton"
            width: parent.width
            height: 50 * sheet.scaleFactor
            label: Texts.esp_use_device_camera
            onClicked: sheet.choose(ViewEvent.OPEN_DEVICE_CAMERA)
        }
        StyleableButton {
            objectName: "galleryButton"
            width: parent.width
            height: 50 * sheet.scaleFactor
            label: Texts.esp_use_photo
            onClicked: sheet.choose(ViewEvent.OPEN_DEVICE_GALLERY)
        }
        StyleableButton {
            objectName: "cancelButton"
            width: parent.width
            height: 50 * sheet.scaleFactor
            label: Texts.global_button_cancel
            onClicked: sheet.choose(null)
        }
    }
}
