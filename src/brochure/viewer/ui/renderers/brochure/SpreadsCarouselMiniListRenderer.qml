import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// A thumbnail of the spread carousel in a mini view. The "mini" item is the small download
// panel, miniWidth wide, whose tap asks for the full brochure; every other item is a thumbnail
// of 115 units, the broken picture with its caption when it failed or a loader while awaited.
Item {
    id: cell
    objectName: "carouselMiniCell"

    property var rule: null
    property string spreadType: ""
    property int isSmallDownloaded: -1
    property string smallImagePathLocal: ""
    property int sequenceIndex: -1
    property bool selected: false
    property string notFoundText: ""
    property string coverSource: ""
    property string size: ""
    property real miniWidth: 0
    property string campaignNum: ""
    property real imageWidth: 115 * s
    property url picture: ""
    property bool captionShown: false
    property bool loaderShown: false
    property bool frameShown: false
    readonly property bool isMini: spreadType === "mini"
    readonly property alias image: thumb
    readonly property real s: StyleSheet.scaleFactor

    function show() {
        if (isMini) {
            panel.render(coverSource, campaignNum, size)
            captionShown = false
            loaderShown = false
            return
        }
        if (rule)
            imageWidth = rule.thumbnailWidth(spreadType, isSmallDownloaded)
        if (isSmallDownloaded === 1) {
            picture = ViewerImageUrl.of(smallImagePathLocal)
            captionShown = false
            loaderShown = false
            frameShown = selected
        } else if (isSmallDownloaded === 0) {
            picture = StyleSheet.image("brokenImageSmall")
            captionShown = true
            loaderShown = false
        } else {
            picture = ""
            captionShown = false
            loaderShown = true
        }
    }

    width: isMini ? miniWidth : 115 * s
    height: 81 * s

    Component.onCompleted: show()
    onIsSmallDownloadedChanged: show()
    onSmallImagePathLocalChanged: show()
    onSpreadTypeChanged: show()
    onSelectedChanged: {
        if (!isMini && isSmallDownloaded === 1 && thumb.status === Image.Ready)
            frameShown = selected
    }

    Image {
        id: thumb
        objectName: "thumbnail"
        visible: !cell.isMini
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
        source: cell.isMini ? "" : cell.picture
    }

    Rectangle {
        objectName: "selectionFrame"
        visible: cell.frameShown && !cell.isMini
        anchors.centerIn: thumb
        width: thumb.paintedWidth > 0 ? thumb.paintedWidth : thumb.width
        height: thumb.paintedHeight > 0 ? thumb.paintedHeight : thumb.height
        color: "transparent"
        border.width: 3 * cell.s
        border.color: "#ED008C"
    }

    BexaLabel {
        objectName: "notFoundCaption"
        visible: cell.captionShown && !cell.isMini
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10 * cell.s
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: cell.notFoundText
    }

    BexaLoader {
        objectName: "cellLoader"
        visible: cell.loaderShown && !cell.isMini
        running: visible
        anchors.centerIn: parent
    }

    MouseArea {
        enabled: !cell.isMini
        anchors.fill: parent
        onClicked: ComponentEvents.raise(cell, BrochureEvents.PAGE_SELECTED,
                                         {selectedIndex: cell.sequenceIndex})
    }

    MiniDownloadPanelSmall {
        id: panel
        visible: cell.isMini
        enabled: cell.isMini
        width: cell.miniWidth
        height: 81 * cell.s
    }
}
