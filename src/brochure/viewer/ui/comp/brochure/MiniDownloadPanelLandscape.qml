import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// The invitation to download the full brochure in landscape: a row of 450 × 200, the cover
// beside a column of heading, download icon and footer, centred in the app below its header.
MiniDownloadPanel {
    id: panel
    objectName: "miniDownloadPanelLandscape"

    Item {
        id: area
        width: AppConstants.appWidth
        // Below the app header (50 units).
        height: AppConstants.appHeight - 50 * panel.s

        Row {
            objectName: "miniRow"
            anchors.centerIn: parent
            width: 450 * panel.s
            height: 200 * panel.s
            spacing: 20 * panel.s

            Image {
                objectName: "miniCover"
                width: 142 * panel.s
                height: 200 * panel.s
                fillMode: Image.PreserveAspectFit
                smooth: true
                asynchronous: true
                cache: false
                source: ViewerImageUrl.of(panel.coverPath)
            }

            Column {
                width: 280 * panel.s
                spacing: 10 * panel.s

                MiniPanelHeading {
                    width: 280 * panel.s
                    height: 38 * panel.s
                    campaignNumber: panel.campaignNumber
                }

                StyleableBitmapImage {
                    objectName: "miniDownloadIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 85 * panel.s
                    height: 85 * panel.s
                    styleName: "downloadIconLarge"

                    MiniPanelSize {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height / 2 + 18 * panel.s - height / 2
                        text: panel.size
                    }
                }

                BexaLabel {
                    objectName: "miniFooter"
                    width: 280 * panel.s
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    styleName: "text12HelveticaNormal"
                    text: Texts.download_promo_footer
                }
            }
        }
    }
}
