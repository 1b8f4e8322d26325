pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// One multimedia item over the whole app: an image in a scrolling area, whose long press opens
// the option sheet, or a video's embed page in a web view placed under the header and disposed
// of on close. The header's icons share the item, mail it and mark it a favourite. The opener
// sets mediaData (the item's shared record), supportBrochureShare and hideEmailShare, then open();
// a close from the header raises MultimediaListEvent.CHECK_FAVORITE on the pop-over.
PopOverView {
    id: view
    objectName: "multimediaDetailsPopOverView"
    screenName: "brochure_multimedia_details"
    viewPageName: "Brochure:MultimediaDetailsView"
    viewSection: "Brochures"
    viewClassName: "MultimediaDetailsPopOverView"

    property var mediaData: null
    property int supportBrochureShare: 0
    property int hideEmailShare: 0
    readonly property alias presentationModel: pm
    readonly property real s: StyleSheet.scaleFactor
    readonly property real yPos: 48 * s
    property real appHeight: 0
    property bool active: false
    property StageWebViewContainer webView: null
    property var shareProductOption: null
    property real stageWidth: AppConstants.appWidth
    property real stageHeight: AppConstants.appHeight

    function activate() {
        active = true
        if (pm.isVideo)
            createVideoView()
    }

    function createVideoView() {
        if (webView)
            return
        const place = pm.videoRect(stageWidth, stageHeight, s)
        webView = webComponent.createObject(view, {
            x: place.x, y: place.y, width: place.width, height: place.height
        })
        webView.url = pm.embedAddress()
        pm.trackVideoView()
    }

    function disposeWebView() {
        if (!webView)
            return
        webView.dispose()
        webView.destroy()
        webView = null
    }

    function onAppResize(height, width) {
        stageWidth = width
        stageHeight = height
        if (webView) {
            const place = pm.videoRect(width, height, s)
            webView.x = place.x
            webView.y = place.y
            webView.width = place.width
            webView.height = place.height
        }
        if (shareProductOption)
            shareProductOption.onAppResize(height, width)
    }

    function makeSheet() {
        dropSheet()
        shareProductOption = sheetComponent.createObject(view, {
            labelArray: pm.optionTexts(),
            appWidth: stageWidth,
            appHeight: stageHeight
        })
    }

    function dropSheet() {
        if (!shareProductOption)
            return
        shareProductOption.releaseSheet()
        shareProductOption.destroy()
        shareProductOption = null
    }

    function openSheet() {
        if (shareProductOption)
            shareProductOption.openAt(AppConstants.appHeight - 34 * s)
    }

    function closeSheet() {
        pm.closeModal()
        if (shareProductOption)
            shareProductOption.closeTo(AppConstants.appHeight + 50 * s)
    }

    Component.onCompleted: appHeight = AppConstants.appHeight - 48 * s
    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            view.activate()
    }
    onTearDown: {
        disposeWebView()
        dropSheet()
    }

    MultimediaDetailsPM {
        id: pm
        eventSource: view
        data: view.mediaData
        supportBrochureShare: view.supportBrochureShare
        hideEmailShare: view.hideEmailShare
        onSheetOpened: view.openSheet()
        onCloseRequested: {
            view.disposeWebView()
            view.close()
        }
    }

    Component {
        id: webComponent
        StageWebViewContainer {
            objectName: "videoWebView"
        }
    }
    Component {
        id: sheetComponent
        ShareProductOptions {
            z: 20
            onCloseModal: view.closeSheet()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Flickable {
        id: imageArea
        objectName: "imageArea"
        y: view.yPos
        width: parent.width
        height: parent.height - y
        visible: !pm.isVideo
        clip: true
        contentWidth: imageBox.width
        contentHeight: imageBox.height
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: imageBox
            objectName: "imageBox"
            readonly property size box: pm.imageBox(view.stageWidth, view.stageHeight,
                                                    view.appHeight)
            width: box.width
            height: box.height

            Image {
                id: image
                objectName: "mediaImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                source: pm.imageSource
            }
            MouseArea {
                objectName: "imageTouch"
                anchors.fill: parent
                enabled: view.active
                onPressed: {
                    view.makeSheet()
                    pm.pressImage()
                }
                onReleased: pm.releaseImage()
                onCanceled: pm.releaseImage()
            }
        }
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        showActionButton: false
        onCancelButtonHandler: pm.closeFromHeader()
        onSaveButtonHandler: pm.closeFromHeader()
    }

    Item {
        id: icons
        objectName: "headerIcons"
        anchors.top: parent.top
        width: parent.width
        height: header.height
        visible: view.active
        LayoutMirroring.enabled: AppConstants.isRtl
        LayoutMirroring.childrenInherit: true

        IconButton {
            id: favoriteIcon
            objectName: "favoriteIcon"
            readonly property int slot: pm.iconSlot("favorite")
            visible: slot >= 0
            anchors.right: parent.right
            anchors.rightMargin: pm.slotOffset(Math.max(slot, 0), view.s)
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconFavouritesButton"
            isSelectedSkin: pm.isFavorite
            onDownChanged: if (down) pm.makeFavorite()
        }
        IconButton {
            id: mailIcon
            objectName: "mailIcon"
            readonly property int slot: pm.iconSlot("mail")
            visible: slot >= 0
            anchors.right: parent.right
            anchors.rightMargin: pm.slotOffset(Math.max(slot, 0), view.s)
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconWishlistMessageButton"
            onDownChanged: if (down) pm.sendMessage()
        }
        IconButton {
            id: shareIcon
            objectName: "shareIcon"
            readonly property int slot: pm.iconSlot("share")
            visible: slot >= 0
            anchors.right: parent.right
            anchors.rightMargin: pm.slotOffset(Math.max(slot, 0), view.s)
            anchors.verticalCenter: parent.verticalCenter
            styleName: pm.shareIconStyle
            onDownChanged: if (down) pm.shareMedia()
        }
    }

    ComponentListener {
        target: view.shareProductOption
        enabled: view.shareProductOption !== null
        event: ViewEvent.SHARE_MULTIMEDIA
        onReceived: data => pm.shareMultimedia(String(data))
    }
}
