import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// A thumbnail of the spread carousel in a full view: the small image, the broken picture with
// its caption when it failed, or a loader while it is awaited (in an online view the broken
// picture alone). The pink frame marks the selected spread once its image is there.
Item {
    id: cell
    objectName: "carouselCell"

    property var rule: null
    property string spreadType: ""
    property int isSmallDownloaded: -1
    property string smallImagePathLocal: ""
    property int sequenceIndex: -1
    property bool selected: false
    property string notFoundText: ""
    property bool isProgressiveDownload: false
    // What show() decided.
    property real imageWidth: 115 * s
    property url picture: ""
    property bool captionShown: false
    property bool loaderShown: false
    property bool frameShown: false
    readonly property alias image: thumb
    readonly property real s: StyleSheet.scaleFactor

    function broken() {
        return StyleSheet.image("brokenImageSmall")
    }

    function show() {
        if (rule)
            imageWidth = rule.thumbnailWidth(spreadType, isSmallDownloaded)
        if (isSmallDownloaded === 1) {
            picture = ViewerImageUrl.of(smallImagePathLocal)
            captionShown = false
            loaderShown = false
            frameShown = selected
        } else if (isSmallDownloaded === 0) {
            picture = broken()
            captionShown = true
            loaderShown = false
        } else if (isProgressiveDownload) {
            picture = broken()
            captionShown = false
            loaderShown = false
            frameShown = selected
        } else {
            if (!loaderShown) {
                picture = ""
                captionShown = false
                loaderShown = true
            }
            frameShown = selected
        }
    }

    width: 115 * s
    height: 81 * s

    Component.onCompleted: show()
    onIsSmallDownloadedChanged: show()
    onSmallImagePathLocalChanged: show()
    onSelectedChanged: {
        if (isSmallDownloaded === 1 && thumb.status === Image.Ready)
            frameShown = selected
    }

    Image {
        id: thumb
        objectName: "thumbnail"
        anchors.centerIn: parent
        width: cell.imageWidth
        height: 81 * cell.s
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        sourceSize.width: 115 * cell.s
        sourceSize.height: 81 * cell.s
        onStatusChanged: {
            if (status === Image.Ready && cell.isSmallDownloaded === 1)
                cell.frameShown = cell.selected
        }
        source: cell.picture
    }

    Rectangle {
        objectName: "selectionFrame"
        visible: cell.frameShown
        anchors.centerIn: thumb
        width: thumb.paintedWidth > 0 ? thumb.paintedWidth : thumb.width
        height: thumb.paintedHeight > 0 ? thumb.paintedHeight : thumb.height
        color: "transparent"
        border.width: 3 * cell.s
        border.color: "#ED008C"
    }

    BexaLabel {
        objectName: "notFoundCaption"
        visible: cell.captionShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 10 * cell.s
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: cell.notFoundText
    }

    BexaLoader {
        objectName: "cellLoader"
        visible: cell.loaderShown
        running: cell.loaderShown
        anchors.centerIn: parent
    }

    MouseArea {
        anchors.fill: parent
        onClicked: ComponentEvents.raise(cell, BrochureEvents.PAGE_SELECTED,
                                         {selectedIndex: cell.sequenceIndex})
    }
}
