import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// One cover row: the cover, and over it the loading icon while the cover is fetched, the
// progress overlay while the brochure waits or downloads, or the downloaded mark. A tap opens
// the brochure, asks for the download options or fetches the missing cover.
Item {
    id: row
    objectName: "campaignRow_" + index

    required property int index
    property var brochure: ({})
    property var list: null
    property bool isItemInView: false
    property string txtOf: ""
    property string txtDownloading: ""
    property string txtWaiting: ""
    property string txtView: ""
    property string txtCancel: ""
    property bool markShown: false
    property bool loadingShown: false
    // A cover that never answers (no network, or no screen acting on the fetch) still ends on
    // its placeholder.
    property int coverWaitMs: 10000
    readonly property bool progressShown: progressComponent.visible
    readonly property alias progressComponent: progressComponent
    readonly property alias coverPageContainer: coverPageContainer
    readonly property alias brochureImage: brochureImage
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property size box: CoverRowRules.coverBox(width, height, CoverRowRules.spreadRatio())

    function setData(brochure) {
        row.brochure = brochure
        markShown = CoverRowRules.showsDownloadedMark(brochure)
        if (markShown)
            disposeProgressComponent()
    }

    function showProgressBar() {
        progressComponent.downloadingText = txtDownloading
        progressComponent.setWaitingText(txtWaiting)
        progressComponent.viewText = txtView
        progressComponent.cancelText = txtCancel
        progressComponent.textOf = txtOf
        progressComponent.visible = true
    }

    function disposeProgressComponent() {
        progressComponent.progressBar.resetProgressBar()
        progressComponent.viewButton.visible = false
        progressComponent.visible = false
    }

    function removeIconLoading() {
        coverWait.stop()
        loadingShown = false
    }

    function showMark() {
        if (!markShown)
            markShown = true
        disposeProgressComponent()
    }

    function isSelected() {
        return list !== null && list.selectedIndex === index
    }

    function setProgressInfo(brochure, full) {
        row.brochure = brochure
        if (brochure.isDownloadedCancelled > 0)
            disposeProgressComponent()
        if (CoverRowRules.progressPercent(brochure.spreadLoaded, brochure.totalSpread) === 0)
            progressComponent.progressBar.resetProgressBar()
        if (full) {
            if (brochure.isDownloadedFull > 0) {
                showMark()
                if (isSelected())
                    ComponentEvents.raise(row, BrochureEvents.VIEW_BROCHURE,
                                          {idDownloadFirstTime: true}, {isMini: false})
                return
            }
        } else if (brochure.isDownloadedMini > 0) {
            disposeProgressComponent()
            if (isSelected())
                ComponentEvents.raise(row, BrochureEvents.VIEW_BROCHURE,
                                      {idDownloadFirstTime: true}, {isMini: true})
            return
        }
        if (brochure.isDownloadedCancelled > 0)
            return
        progressComponent.updateProgressBar(brochure, full)
    }

    function displayDownloadOption() {
        switch (CoverRowRules.tapAction(brochure, progressShown || loadingShown)) {
        case CoverRowRules.View:
            ComponentEvents.raise(row, BrochureEvents.VIEW_BROCHURE, undefined, {isMini: false})
            break
        case CoverRowRules.Options:
            ComponentEvents.raise(row, BrochureEvents.SHOW_DOWNLOAD_OPTIONS, brochure, {isMini: false})
            break
        case CoverRowRules.FetchCover:
            loadingShown = true
            coverWait.start()
            ComponentEvents.raise(row, BrochureEvents.DOWNLOAD_COVER_IMAGE,
                                  {vo: brochure, spread: brochure.coverPage, spreadIndex: index},
                                  {isMini: true})
            break
        }
    }

    SchedulerDelay {
        id: coverWait
        interval: row.coverWaitMs
        onTriggered: row.removeIconLoading()
    }

    scale: isItemInView ? 1 : 0.8
    Behavior on scale {
        NumberAnimation { duration: 200 }
    }

    Component.onCompleted: {
        if (list) {
            txtOf = list.txtOf
            txtDownloading = list.txtDownloading
            txtWaiting = list.txtWaiting
            txtView = list.txtView
            txtCancel = list.txtCancel
        }
        setData(brochure)
        if (!CoverRowRules.isInProgress(brochure))
            return
        showProgressBar()
        if (brochure.isDownloadingFull > 0)
            setProgressInfo(brochure, true)
        if (brochure.isDownloadingMini > 0)
            setProgressInfo(brochure, false)
    }

    Item {
        id: coverPageContainer
        objectName: "coverPageContainer"
        width: row.box.width
        height: row.box.height
        anchors.centerIn: parent

        Image {
            id: brochureImage
            objectName: "brochureImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            asynchronous: false
            cache: false
            source: row.brochure.coverSource ? row.brochure.coverSource : ""
        }

        StyleableBitmapImage {
            objectName: "brokenCover"
            anchors.fill: parent
            visible: !row.brochure.coverSource
            styleName: "brochureBrokenImage"
        }

        Rectangle {
            objectName: "dimmingLayer"
            anchors.fill: parent
            color: "black"
            opacity: 0.6
            visible: row.loadingShown || row.progressShown
        }

        BexaLoader {
            objectName: "coverLoading"
            anchors.centerIn: parent
            visible: row.loadingShown
        }

        DownloadProgressComponent {
            id: progressComponent
            objectName: "progressComponent"
            visible: false
            rowIndex: row.index
            width: parent.width
            anchors.centerIn: parent
            // The row takes its own overlay away before the screen cancels.
            onCancelTapped: row.disposeProgressComponent()
        }

        StyleableBitmapImage {
            objectName: "downloadedMark"
            visible: row.markShown
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            styleName: "brochureDownloadedIndicator"
        }
    }

    MouseArea {
        anchors.fill: coverPageContainer
        z: -1
        property point pressedAt
        onPressed: (mouse) => pressedAt = Qt.point(mouse.x, mouse.y)
        onClicked: (mouse) => {
            // A drag that moved nothing (the row at its end) is still no tap.
            if (Math.abs(mouse.x - pressedAt.x) > Qt.styleHints.startDragDistance
                    || Math.abs(mouse.y - pressedAt.y) > Qt.styleHints.startDragDistance)
                return
            if (row.list)
                row.list.select(row.index)
            row.displayDownloadOption()
        }
    }
}
