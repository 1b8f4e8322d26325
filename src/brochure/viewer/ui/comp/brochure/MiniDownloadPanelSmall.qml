import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// The invitation to download the full brochure as a strip, for the carousel and the grid: a
// white rounded card with the cover, the heading beside it and the download icon at the right
// end. It takes the size its host gives it.
MiniDownloadPanel {
    id: panel
    objectName: "miniDownloadPanelSmall"

    width: 0

    Rectangle {
        anchors.fill: parent
        radius: 5 * panel.s
        color: "#FFFFFF"
    }

    Image {
        objectName: "miniCover"
        x: 15 * panel.s
        y: 10 * panel.s
        width: 45 * panel.s
        height: 62 * panel.s
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        cache: false
        source: ViewerImageUrl.of(panel.coverPath)
    }

    MiniPanelHeading {
        x: 75 * panel.s
        y: 18 * panel.s
        width: 165 * panel.s
        height: 44 * panel.s
        headingLines: 2
        alignment: Text.AlignLeft
        campaignNumber: panel.campaignNumber
    }

    StyleableBitmapImage {
        id: icon
        objectName: "miniDownloadIcon"
        x: panel.width - 58 * panel.s
        y: 13 * panel.s
        width: 45 * panel.s
        height: 45 * panel.s
        fillMode: Image.Stretch
        styleName: "downloadIcon"

        MiniPanelSize {
            y: 25 * panel.s
            width: 45 * panel.s
            height: 30 * panel.s
            color: "#000000"
            text: panel.size
        }
    }
}
