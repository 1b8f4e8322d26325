import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Profile

// Holds the crop editor: a picture the device hands over (ViewEvent "device_image_selected")
// goes into the editor; a crop (ViewEvent "image_cropped") is kept in bitmapData and the
// pop-over closes. Closed any other way, bitmapData stays empty.
PopOverView {
    id: crop
    objectName: "imageCropPopupOverview"

    property var bitmapData: null
    readonly property alias editor: editor

    screenName: "crop_image"
    viewPageName: "Profile:Rep:Crop Image"
    viewSection: "Rep Profile"

    BusListener {
        event: ViewEvent.DEVICE_IMAGE_SELECTED
        onReceived: data => editor.source = data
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
        id: editor
        anchors.fill: parent
    }
}
