import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Profile

// The choice of a photo's source, placed by its host on the application's top layer at depth 3
// and slid in and out by it: three buttons on a light panel, over a dimmed background of its
// own on the same layer at depth 2. The host sets visibilty to show the background, at the
// sheet's next commit; each button, and a tap on the background, hides the background and
// raises closeModal on the sheet, then the camera and library buttons raise their ViewEvent,
// which reaches the bus. The background goes with the sheet.
Item {
    id: sheet
    objectName: "sharePhotoOptions"

    property bool visibilty: false
    readonly property alias modalWindow: modalWindow
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real unit: rule.spacingUnit
    readonly property real buttonHeight: 44 * scaleFactor

    signal closeModal()

    // event: the ViewEvent constant to raise, or null for none.
    function choose(event) {
        modalWindow.visible = false
        visibilty = false
        closeModal()
        if (event)
            Bus.raise(event)
    }

    width: AppConstants.appWidth
    height: 60 * unit + 3 * buttonHeight

    onVisibiltyChanged: {
        if (visibilty)
            Qt.callLater(() => modalWindow.visible = true) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }

    SharePhotoOptionsRule {
        id: rule
    }

    Rectangle {
        id: modalWindow
        objectName: "modalWindow"
        parent: sheet.parent
        x: 0
        y: 0
        z: 2
        width: AppConstants.appWidth
        height: AppConstants.appHeight
        visible: false
        color: "#000000"
        opacity: 0.4

        MouseArea {
            anchors.fill: parent
            onClicked: sheet.choose(null)
        }
    }

    Rectangle {
        objectName: "panel"
        anchors.fill: parent
        color: "#F1F1F1"
    }

    StyleableButton {
        objectName: "cameraButton"
        y: 15 * sheet.unit
        anchors.horizontalCenter: parent.horizontalCenter
        width: sheet.width - 30 * sheet.scaleFactor
        height: sheet.buttonHeight
        styleName: "text16TimesItalic"
        label: Texts.esp_use_device_camera
        onClicked: sheet.choose(ViewEvent.OPEN_DEVICE_CAMERA)
    }
    StyleableButton {
        objectName: "galleryButton"
        y: 30 * sheet.unit + sheet.buttonHeight
        anchors.horizontalCenter: parent.horizontalCenter
        width: sheet.width - 30 * sheet.scaleFactor
        height: sheet.buttonHeight
        styleName: "text16TimesItalic"
        label: Texts.esp_use_photo
        onClicked: sheet.choose(ViewEvent.OPEN_DEVICE_GALLERY)
    }
    StyleableButton {
        objectName: "cancelButton"
        y: 45 * sheet.unit + 2 * sheet.buttonHeight
        anchors.horizontalCenter: parent.horizontalCenter
        width: sheet.width - 30 * sheet.scaleFactor
        height: sheet.buttonHeight
        styleName: "greyStylableButton"
        label: Texts.global_button_cancel
        onClicked: sheet.choose(null)
    }
}
