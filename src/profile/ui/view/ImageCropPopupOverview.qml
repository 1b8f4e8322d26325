import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Profile

// The crop pop-over: opened before the photo arrives, it hands the photo the device delivers
// (ViewEvent "device_image_selected") to its editor; the editor's crop (ViewEvent
// "image_cropped") is kept in bitmapData and the pop-over closes. Closed any other way,
// bitmapData stays empty.
PopOverView {
    id: crop
    objectName: "imageCropPopupOverview"

    property var bitmapData: null
    readonly property alias imageEditor: imageEditor

    screenName: "crop_image"
    viewPageName: "Profile:Rep:Crop Image"
    viewSection: "Rep Profile"

    BusListener {
        event: ViewEvent.DEVICE_IMAGE_SELECTED
        onReceived: data => imageEditor.setImage(data)
    }

    BusListener {
        event: ViewEvent.IMAGE_CROPPED
        onReceived: data => {
            crop.bitmapData = data
            crop.close()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    ImageEditor {
        id: imageEditor
        anchors.fill: parent
    }
}
