import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell

// What the three mini brochure panels share: the inputs of render and one
// DOWNLOAD_FULL_FROM_MINI for every tap anywhere on the panel, its icon included.
Item {
    id: panel

    property string coverPath: ""
    property string campaignNumber: ""
    property string size: ""
    readonly property real s: StyleSheet.scaleFactor
    default property alias content: body.data

    function render(cover, campaign, downloadSize) {
        coverPath = cover || ""
        campaignNumber = campaign === undefined || campaign === null ? "" : String(campaign)
        size = downloadSize === undefined || downloadSize === null
                ? "" : MarketDigits.size(String(downloadSize))
    }

    width: AppConstants.appWidth
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Item {
        id: body
        anchors.fill: parent
    }

    MouseArea {
        objectName: "miniPanelTouch"
        anchors.fill: parent
        onClicked: ComponentEvents.raise(panel, BrochureEvents.DOWNLOAD_FULL_FROM_MINI)
    }
}
