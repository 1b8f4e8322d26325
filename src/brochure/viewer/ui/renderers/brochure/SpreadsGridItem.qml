import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// One tile of the spread grid: the small image of a spread (a cover or back as its single
// page), the broken picture with the not-found text when it failed, or a loader while it is
// awaited; the pink border marks the spread in view once its image is there. A tap anywhere
// raises GRID_VIEW_ITEM_TAP with the tile's index.
Item {
    id: tile
    objectName: "spreadsGridItem"

    property var rule: null
    property var spread: null
    property int itemIndex: -1
    property bool isProgressiveDownload: false
    property string txtNotFound: ""
    property bool selected: false
    property real imageWidth: 138 * s
    property real imageShift: 0
    property url picture: ""
    property bool notFoundShown: false
    property bool loaderShown: false
    property bool borderShown: false
    readonly property alias image: picture
    readonly property real s: StyleSheet.scaleFactor

    function setData(record, index, isSelected) {
        if (!record)
            return
        spread = record
        itemIndex = index
        selected = isSelected
        const state = record.isSmallDownloaded
        imageWidth = rule ? rule.imageWidth(record.spreadType, state) : 138 * s
        imageShift = rule ? rule.imageShift(record.spreadType, state) : 0
        if (state === 1) {
            tile.picture = ViewerImageUrl.of(record.smallImagePathLocal)
            notFoundShown = false
            loaderShown = false
            borderShown = selected
        } else if (state === 0) {
            tile.picture = StyleSheet.image("brokenImageSmall")
            notFoundShown = true
            loaderShown = false
        } else if (!loaderShown && !isProgressiveDownload) {
            loaderShown = true
            tile.picture = ""
            notFoundShown = false
        } else {
            tile.picture = StyleSheet.image("brokenImageSmall")
            notFoundShown = false
            loaderShown = false
        }
    }

    width: 138 * s
    height: 97 * s

    Image {
        id: picture
        objectName: "tileImage"
        x: (tile.width - width) / 2 + tile.imageShift
        width: tile.imageWidth
        height: tile.height
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: true
        sourceSize.width: 138 * tile.s
        sourceSize.height: 97 * tile.s
        source: tile.picture
    }

    Rectangle {
        objectName: "tileBorder"
        visible: tile.borderShown
        x: picture.x
        width: picture.width
        height: picture.height
        color: "transparent"
        border.width: 3 * tile.s
        border.color: "#ED008C"
    }

    BexaLabel {
        objectName: "tileNotFound"
        visible: tile.notFoundShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 10 * tile.s
        width: tile.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: tile.txtNotFound
    }

    BexaLoader {
        objectName: "tileLoader"
        visible: tile.loaderShown
        running: tile.loaderShown
        anchors.centerIn: parent
    }

    MouseArea {
        anchors.fill: parent
        onClicked: ComponentEvents.raise(tile, BrochureEvents.GRID_VIEW_ITEM_TAP, tile.itemIndex)
    }
}
