import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// The invitation to download the full brochure, filling the pager's "mini" page in portrait:
// one centred column of cover, heading, campaign line, download icon with the size, footer.
// Any tap on it asks for the full download.
MiniDownloadPanel {
    id: panel
    objectName: "miniDownloadPanelPortrait"

    Image {
        objectName: "miniCover"
        x: (panel.width - width) / 2
        y: 20 * panel.s
        width: 104 * panel.s
        height: 148 * panel.s
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        cache: false
        source: ViewerImageUrl.of(panel.coverPath)
    }

    MiniPanelHeading {
        y: 188 * panel.s
        width: panel.width
        height: 38 * panel.s
        campaignNumber: panel.campaignNumber
    }

    Image {
        id: icon
        objectName: "miniDownloadIcon"
        x: (panel.width - width) / 2
        y: 246 * panel.s
        width: 85 * panel.s
        height: 85 * panel.s
        source: {
            void StyleSheet.revision
            return StyleSheet.image("downloadIconLarge")
        }

        MiniPanelSize {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 18 * panel.s - height / 2
            text: panel.size
        }
    }

    BexaLabel {
        objectName: "miniFooter"
        x: 15 * panel.s
        y: 341 * panel.s
        width: panel.width - 30 * panel.s
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        styleName: "text12HelveticaNormal"
        text: Texts.download_promo_footer
    }
}
