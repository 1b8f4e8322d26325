import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// One entry of the pager: the spread in its download state, the legal-information icon on the
// cover, download icons, loaders and multimedia icons, or the mini panel for the "mini" entry.
// Taps, double taps and pinches go to its rules (SpreadPageLogic); it always lays itself out
// left to right, so a spread and its halves are never flipped.
Item {
    id: page

    property alias mode: logic.mode
    property alias imageWidth: logic.imageWidth
    property alias imageHeight: logic.imageHeight
    property alias showBrochureLegalInfo: logic.showBrochureLegalInfo
    property string coverSource: ""
    property string campaignNum: ""
    property string size: ""
    // The entry drawn; every write rebuilds the page.
    property alias entry: logic.entry
    readonly property alias logic: logic
    readonly property alias maskedImage: masked
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool isMini: logic.spreadType === "mini"
    property bool sized: false

    function destroyPage() {
        logic.tearDown()
    }

    function removeLoader() {
        loaders.model = []
    }

    function raise(key) {
        ComponentEvents.raise(page, key)
    }

    function sizeImage() {
        const size = logic.initialImageSize()
        masked.width = size.width
        masked.height = size.height
        masked.maskWidth = size.width
        masked.maskHeight = size.height
    }

    function fitPicture() {
        if (mode === "landscape" || picture.status !== Image.Ready || picture.implicitWidth <= 0)
            return
        const size = logic.fittedSize(picture.implicitWidth, picture.implicitHeight)
        masked.width = size.width
        masked.height = size.height
    }

    readonly property Image picture: masked.image
    readonly property var legal: logic.legalIcon
    readonly property var media: logic.mediaIcons

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    clip: true

    Flickable {
        id: scrollArea
        objectName: "scrollArea"
        width: page.width
        height: page.height
        interactive: logic.panning
        contentWidth: Math.max(width, logic.originX + (masked.width - logic.originX) * logic.scale)
        contentHeight: Math.max(height, masked.height * logic.scale)
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: content
            objectName: "contentArea"
            width: Math.max(logic.contentWidth, scrollArea.contentWidth)
            height: scrollArea.contentHeight

            MouseArea {
                anchors.fill: parent
                onClicked: (mouse) => {
                    const at = mapToItem(masked, mouse.x, mouse.y)
                    logic.tap(at.x, at.y)
                }
            }

            MaskedImage {
                id: masked
                objectName: "maskedImage"
                mode: page.mode
                boxSize: Qt.size(page.imageWidth, page.imageHeight)
                transform: Scale {
                    origin.x: logic.originX
                    xScale: logic.scale
                    yScale: logic.scale
                }
            }

            PinchHandler {
                id: pinch
                target: null
                property real previous: 1
                property bool first: true
                onActiveChanged: {
                    if (active) {
                        previous = 1
                        first = true
                        return
                    }
                    const at = content.mapToItem(masked, centroid.position.x, centroid.position.y)
                    logic.pinchUpdate(1, at.x, first, true)
                }
                onScaleChanged: {
                    if (!active || previous <= 0)
                        return
                    const at = content.mapToItem(masked, centroid.position.x, centroid.position.y)
                    logic.pinchUpdate(scale / previous, at.x, first, false)
                    previous = scale
                    first = false
                }
            }
        }
    }

    Connections {
        target: page.picture
        function onStatusChanged() {
            page.fitPicture()
        }
    }

    Item {
        id: legalGroup
        objectName: "legalIconGroup"
        x: page.legal.x
        y: page.legal.y
        visible: page.legal.visible
        width: legalIcon.width
        height: legalIcon.height

        GraphicBitmapImage {
            id: legalIcon
            objectName: "legalIcon"
            width: 30 * page.scaleFactor
            height: 30 * page.scaleFactor
            style: "infoIcon"
            onClicked: page.raise(BrochureEvents.SHOW_LEGAL_NOTICE)
        }
    }

    // The delegates and panels below reach this page's ids. ComponentBehavior: Bound would say
    // so, but Qt 6.4's Loader refuses bound components, and the mini panel is a Loader of two.
    // qmllint disable unqualified
    Repeater {
        id: downloadIcons
        model: logic.downloadIconXs
        GraphicBitmapImage {
            required property real modelData
            objectName: "downloadIcon"
            x: modelData
            y: logic.downloadIconY()
            width: 70 * page.scaleFactor
            height: 70 * page.scaleFactor
            style: "downloadPlaceHolder"
            image.smooth: true
            image.mipmap: true
            onClicked: logic.downloadIconTapped()
        }
    }

    Repeater {
        id: loaders
        model: logic.loading ? logic.loaderXs : []
        BexaLoader {
            required property real modelData
            objectName: "pageLoader"
            width: 40 * page.scaleFactor
            height: 40 * page.scaleFactor
            x: modelData - width / 2
            y: (page.imageHeight - height) / 2
        }
    }

    Repeater {
        model: page.mode === "landscape" ? ["single"] : ["left", "right"]
        IconButton {
            id: mediaIcon
            required property string modelData
            objectName: "mediaIcon_" + modelData
            styleName: "iconMultimediaButton"
            width: 48 * page.scaleFactor
            visible: page.media[modelData] === true
            x: logic.mediaIconX(modelData === "right")
            y: logic.mediaIconY(height)
            property point pressedAt: Qt.point(width / 2, height / 2)
            onClicked: logic.mediaTap(mediaIcon.x, pressedAt.x, pressedAt.y)

            // Where the finger went down: over the button's own touch area, which takes the
            // press (a handler on the button itself would never see the tap), taking nothing.
            Item {
                anchors.fill: parent
                PointHandler {
                    onActiveChanged: {
                        if (active)
                            mediaIcon.pressedAt = point.position
                    }
                }
            }
        }
    }

    Loader {
        id: miniHolder
        objectName: "miniHolder"
        active: page.isMini
        anchors.centerIn: parent
        width: page.imageWidth
        height: page.imageHeight
        sourceComponent: page.mode === "landscape" ? landscapePanel : portraitPanel
        onLoaded: item.render(page.coverSource, page.campaignNum, page.size) /* qmllint disable type */ // a Loader's item is the loaded panel; Qt 6.4 types it as QObject
    }

    Component {
        id: portraitPanel
        MiniDownloadPanelPortrait { height: page.imageHeight }
    }

    Component {
        id: landscapePanel
        MiniDownloadPanelLandscape { height: page.imageHeight }
    }
    // qmllint enable unqualified

    // Every press anywhere on the page, icons and panel included; it takes nothing away.
    Item {
        anchors.fill: parent
        z: 10
        PointHandler {
            onActiveChanged: if (active) page.raise(BrochureEvents.SPREADS_SWIPE)
        }
    }

    // Last, so that it goes last when the page is destroyed and no binding outlives it.
    SpreadPageLogic {
        id: logic
        eventSource: page
        scaleFactor: page.scaleFactor
        layoutWidth: masked.width
        layoutHeight: masked.height
        onMaskRequested: (which) => {
            if (which === "right")
                masked.setMaskRight()
            else if (which === "left")
                masked.setMaskLeft()
            else
                masked.clearMask()
        }
        onEntryChanged: {
            masked.spreadType = logic.spreadType
            if (!page.sized) {
                page.sized = true
                page.sizeImage()
            }
            if (page.isMini)
                return
            const state = logic.isDownloaded
            if (state === 1)
                masked.source = logic.entry.mediumImagePathLocal || ""
            else if (state === 0)
                masked.source = "0"
            else if (state === -1)
                masked.source = ""
        }
    }
}
