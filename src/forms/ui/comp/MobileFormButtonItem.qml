import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The photo item: the error line above the field's label with a camera button; the photo taken
// stands in place of the label. The camera button slides up the choice of source from the
// bottom of the screen; the legal notice and the crop pop-over are opened afresh each time the
// rule asks, and the crop they end with goes back to the rule.
Item {
    id: item

    property MobileFormButtonItemRule rule: MobileFormButtonItemRule {}
    property var sheet: null
    property var legalNotice: null
    property var cropPopOver: null
    readonly property alias lblError: lblError
    readonly property alias topContainer: topContainer
    readonly property alias lblCamera: lblCamera
    readonly property alias repImageContainer: repImageContainer
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real errorSpace: lblError.visible ? lblError.implicitHeight + 4 * scaleFactor : 0
    readonly property real screenHeight: AppConstants.appHeight > 0 ? AppConstants.appHeight
                                         : (sheet && sheet.parent ? sheet.parent.height : 0)
    readonly property real sheetHiddenY: screenHeight + 50 * scaleFactor

    function createSheet() {
        const component = Qt.createComponent("qrc:/qt/qml/Bexa/Profile/ui/comp/SharePhotoOptions.qml")
        if (component.status !== Component.Ready) {
            console.warn("MobileFormButtonItem: no choice sheet:", component.errorString())
            return
        }
        sheet = component.createObject(item, {z: 3, visible: false})
        TopLayer.add(sheet)
        sheet.y = sheetHiddenY
        sheet.closeModal.connect(() => sheetSlide.slideTo(sheetHiddenY, 300))
    }

    function showSheet() {
        if (!sheet)
            return
        sheet.visibilty = true
        sheet.visible = true
        sheetSlide.slideTo(screenHeight - sheet.height, 500)
    }

    function openOverlay(url) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("MobileFormButtonItem: no overlay:", component.errorString())
            return null
        }
        const overlay = component.createObject(item)
        overlay.open("up")
        return overlay
    }

    function openLegalNotice() {
        if (legalNotice)
            legalNotice.destroy()
        legalNotice = openOverlay("qrc:/qt/qml/Bexa/Profile/ui/view/PhotoLegalNoticePopOverview.qml")
    }

    function openCrop() {
        if (cropPopOver)
            cropPopOver.destroy()
        const crop = openOverlay("qrc:/qt/qml/Bexa/Profile/ui/view/ImageCropPopupOverview.qml")
        cropPopOver = crop
        if (!crop)
            return
        crop.popOverViewEvent.connect(type => {
            if (type === "popOverViewDeActivated")
                item.rule.cropPopOverClosed(crop.bitmapData)
        })
    }

    implicitWidth: parent ? parent.width : 300
    implicitHeight: errorSpace + topContainer.height

    Component.onCompleted: createSheet()
    Component.onDestruction: {
        if (sheet)
            sheet.destroy()
    }

    Connections {
        target: item.rule
        function onSheetRequested() {
            item.showSheet()
        }
        function onLegalNoticeRequested() {
            item.openLegalNotice()
        }
        function onCropRequested() {
            item.openCrop()
        }
        function onCropCloseRequested() {
            if (item.cropPopOver)
                item.cropPopOver.close()
        }
    }

    NumberAnimation {
        id: sheetSlide
        function slideTo(target, ms) {
            if (!item.sheet)
                return
            stop()
            to = target
            duration = ms
            start()
        }
        target: item.sheet
        property: "y"
        // Off screen the sheet is not drawn.
        onFinished: {
            if (item.sheet && to === item.sheetHiddenY)
                item.sheet.visible = false
        }
    }

    BexaLabel {
        id: lblError
        objectName: "lblError"
        width: parent.width
        visible: item.rule.errorShown
        styleName: "text12HelveticaNormal"
        color: "#F30129"
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: item.rule.errorText
    }

    Item {
        id: topContainer
        objectName: "topContainer"
        y: item.errorSpace
        width: parent.width
        height: Math.max(50 * item.scaleFactor, repImageContainer.visible ? repImageContainer.height : lblCamera.implicitHeight + 20 * item.scaleFactor)

        Rectangle {
            y: 5 * item.scaleFactor
            width: parent.width
            height: parent.height - 7 * item.scaleFactor
            visible: item.rule.errorShown
            color: "transparent"
            radius: 9 * item.scaleFactor
            border.width: 1.2 * item.scaleFactor
            border.color: "#F30129"
        }

        BexaLabel {
            id: lblCamera
            objectName: "lblCamera"
            // From the reading edge, whatever the words' script.
            anchors.left: parent.left
            anchors.leftMargin: 10 * item.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            width: parent.width - 60 * item.scaleFactor
            visible: !item.rule.imageShown
            styleName: "text15TimesItalic"
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: item.rule.cameraLabel
        }

        Item {
            id: repImageContainer
            objectName: "repImageContainer"
            width: Math.min(item.width, AppConstants.appWidth)
            height: width
            visible: item.rule.imageShown

            BitmapView {
                id: repImage
                objectName: "repImage"
                anchors.fill: parent
                image: item.rule.bitmapdata
            }
        }

        HitArea {
            objectName: "cameraButton"
            anchors.top: parent.top
            anchors.topMargin: 7.5 * item.scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 1 * item.scaleFactor
            width: 40 * item.scaleFactor
            height: 40 * item.scaleFactor
            onClicked: item.rule.cameraTapped()

            IconButton {
                id: cameraIcon
                anchors.centerIn: parent
                styleName: "iconCameraButton"
                onClicked: item.rule.cameraTapped()
            }

            // Drawn while the style sheet has no picture for the camera button.
            Rectangle {
                anchors.centerIn: parent
                width: 24 * item.scaleFactor
                height: 17 * item.scaleFactor
                radius: 3 * item.scaleFactor
                visible: cameraIcon.icon.status !== Image.Ready
                color: "#8C8C8C"

                Rectangle {
                    anchors.centerIn: parent
                    width: 9 * item.scaleFactor
                    height: width
                    radius: width / 2
                    color: "#FFFFFF"
                }
            }
        }
    }
}
