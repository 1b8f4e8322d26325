import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// The progress overlay of a cover row: the ring with the percentage of spreads loaded, the
// status text, Cancel and, once a spread has arrived, View.
Item {
    id: progress
    objectName: "downloadProgressComponent"

    property string downloadingText: ""
    property string waitingText: ""
    property alias viewText: viewButton.text
    property alias cancelText: cancelButton.text
    property alias textOf: ring.textOf
    // The last progress shown was that of a mini download.
    property bool isMini: false
    // The row it belongs to, carried by its Cancel.
    property int rowIndex: -1
    readonly property alias progressBar: ring
    readonly property alias statusLabel: status
    readonly property alias viewButton: viewButton
    readonly property alias cancelButton: cancelButton
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal cancelTapped()

    // A fresh overlay reads as waiting.
    function setWaitingText(text) {
        waitingText = text
        status.text = text
    }

    function updateProgressBar(brochure, full) {
        const total = full ? brochure.totalSpread : brochure.totalMiniSpread
        isMini = !full
        status.text = downloadingText
        viewButton.visible = brochure.spreadLoaded > 0
        ring.setProgress(brochure.spreadLoaded, total)
        ring.percentString = String(CoverRowRules.progressPercent(brochure.spreadLoaded, total))
        if (brochure.isDownloading === 0)
            status.text = waitingText
    }

    height: column.height

    Column {
        id: column
        width: parent.width
        spacing: 10 * progress.scaleFactor

        ProgressBar {
            id: ring
            width: parent.width
            height: 100 * progress.scaleFactor
        }

        BexaLabel {
            id: status
            objectName: "progressStatus"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
        }

        ShelfButton {
            id: cancelButton
            objectName: "progressCancel"
            width: 180 * progress.scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: {
                progress.cancelTapped()
                ComponentEvents.raise(progress, BrochureEvents.CANCEL_DOWNLOAD, progress.rowIndex)
            }
        }

        ShelfButton {
            id: viewButton
            objectName: "progressView"
            visible: false
            width: 180 * progress.scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: ComponentEvents.raise(progress, BrochureEvents.VIEW_BROCHURE, undefined,
                                             {isMini: progress.isMini})
        }
    }
}
