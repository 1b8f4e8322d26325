pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Profile

// The representative's public profile as customers see it: the photo with the name band over
// its lower edge, the vanity name, e-mail, phone, city and state, county and post code, the
// about-me text and the contact bar. Pulling the page down past 120 reloads the profile; the
// camera button replaces the photo through the photo sheet, the legal notice and the crop
// editor; the edit button opens the profile editor.
MobileView {
    id: view
    objectName: "socialProfileRepView"
    screenName: "social_profile"
    viewPageName: "RepSocialProfile:PublicView"
    viewSection: "RepSocialProfile"
    isMenuShow: pm.menuButtonShown
    isBackActive: !pm.menuButtonShown
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias scroller: scroller
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real appWidth: AppConstants.appWidth > 0 ? AppConstants.appWidth : width
    readonly property real appHeight: AppConstants.appHeight > 0 ? AppConstants.appHeight : height
    readonly property real bandHeight: 58 * scaleFactor
    readonly property bool photoShown: pm.photoUrl !== ""
    readonly property real sheetHiddenY: appHeight + 50 * scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property var sheet: null
    property var legalNotice: null
    property var cropPopOver: null
    property var editor: null

    function createSheet() {
        const component = Qt.createComponent("qrc:/qt/qml/Bexa/Profile/ui/comp/SharePhotoOptions.qml")
        if (component.status !== Component.Ready) {
            console.warn("SocialProfileRepView: no photo sheet:", component.errorString())
            return
        }
        sheet = component.createObject(view, {z: 3, visible: false})
        TopLayer.add(sheet)
        sheet.y = sheetHiddenY
        sheet.closeModal.connect(() => sheetSlide.slideTo(sheetHiddenY))
    }

    function showSheet() {
        if (!sheet)
            return
        sheet.visibilty = true
        sheet.visible = true
        sheetSlide.slideTo(appHeight - sheet.height)
    }

    function openOverlay(url, openFrom) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("SocialProfileRepView: no overlay:", component.errorString())
            return null
        }
        const overlay = component.createObject(view)
        overlay.open("up", openFrom || "")
        return overlay
    }

    function drop(overlay) {
        if (overlay)
            overlay.destroy()
    }

    function openLegalNotice() {
        drop(legalNotice)
        legalNotice = openOverlay("qrc:/qt/qml/Bexa/Profile/ui/view/PhotoLegalNoticePopOverview.qml")
    }

    function openCrop() {
        drop(cropPopOver)
        const crop = openOverlay("qrc:/qt/qml/Bexa/Profile/ui/view/ImageCropPopupOverview.qml")
        cropPopOver = crop
        if (!crop)
            return
        crop.popOverViewEvent.connect(type => {
            if (type === "popOverViewDeActivated")
                pm.cropClosed(crop.bitmapData)
        })
    }

    function openEditor() {
        drop(editor)
        editor = openOverlay(pm.editorUrl(), "SocialProfileRepView")
    }

    Component.onCompleted: {
        createSheet()
        pm.loadFieldAppConfigModel()
        pm.activate()
        view.viewPageName = pm.viewPageName
        view.viewSection = pm.viewSection
    }
    Component.onDestruction: {
        drop(sheet)
        drop(legalNotice)
    }
    onTearDown: {
        drop(sheet)
        sheet = null
        drop(legalNotice)
        legalNotice = null
    }

    SocialProfileRepPM {
        id: pm
    }

    PullToRefresh {
        id: pull
        threshold: 120
        onReload: pm.loadProfileService(true, true)
    }

    Connections {
        target: pm.photoFlow
        function onSheetRequested() {
            view.showSheet()
        }
        function onLegalNoticeRequested() {
            view.openLegalNotice()
        }
        function onCropRequested() {
            view.openCrop()
        }
        function onCropCloseRequested() {
            if (view.cropPopOver)
                view.cropPopOver.close()
        }
    }

    Connections {
        target: pm
        function onEditorRequested() {
            view.openEditor()
        }
    }

    NumberAnimation {
        id: sheetSlide
        function slideTo(target) {
            if (!view.sheet)
                return
            stop()
            to = target
            start()
        }
        target: view.sheet
        property: "y"
        duration: 300
        onFinished: {
            if (view.sheet && to === view.sheetHiddenY)
                view.sheet.visible = false
        }
    }

    HeaderNavigation {
        id: header
        objectName: "socialProfileHeader"
        anchors.top: parent.top
        z: 2
        lblViewTitle.text: Texts.settings_bar_header
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            navButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: navButton
            objectName: pm.menuButtonShown ? "menuButton" : "backButton"
            styleName: pm.menuButtonShown ? "iconSettingButton" : "iconBackButtonSettings"
            width: icon.status === Image.Ready ? icon.implicitWidth : 40 * view.scaleFactor
            Component.onCompleted: isRTL(true)
            onClicked: {
                if (!pm.menuButtonShown)
                    pm.backTapped()
            }

            // Drawn while the style sheet has no picture for the button.
            BexaLabel {
                anchors.centerIn: parent
                visible: navButton.icon.status !== Image.Ready
                styleName: "text16HelveticaBold"
                text: pm.menuButtonShown ? "\u2630" : (AppConstants.isRtl ? "\u203A" : "\u2039")
            }
        }

        // The bag icon is the wishlist's; it is made by name, a blank place until it exists.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            source: view.bagIconUrl
        }
    }

    BexaFlickable {
        id: scroller
        objectName: "scroller"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: Math.max(height + 1, content.height)
        onDraggingChanged: dragging ? pull.press() : pull.release()
        onContentYChanged: {
            if (pull.following)
                pull.move(contentY - originY)
        }

        Item {
            id: content
            objectName: "content"
            width: scroller.width
            height: details.y + details.height + 20 * view.scaleFactor

            Item {
                id: photoArea
                objectName: "photoArea"
                width: view.appWidth
                height: view.photoShown ? width : 0
                visible: view.photoShown

                Image {
                    id: photo
                    objectName: "photo"
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                    cache: false
                    source: pm.photoUrl
                }
            }

            Rectangle {
                id: nameBand
                objectName: "nameBand"
                y: view.photoShown ? photoArea.height - height : 0
                width: parent.width
                height: view.bandHeight
                color: view.photoShown ? Qt.rgba(0, 0, 0, 0.5) : "transparent"

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 15 * view.scaleFactor
                    width: parent.width - 30 * view.scaleFactor

                    BexaLabel {
                        objectName: "nameLabel"
                        width: parent.width
                        styleName: "text16HelveticaBold"
                        color: view.photoShown ? "#FFFFFF" : "#000000"
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: pm.display.name || "" /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                    }
                    BexaLabel {
                        objectName: "vanityLabel"
                        width: parent.width
                        visible: pm.display.vanity ? pm.display.vanity.shown : false /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                        styleName: "text14HelveticaNormal"
                        color: view.photoShown ? "#FFFFFF" : "#000000"
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: pm.display.vanity ? pm.display.vanity.text : "" /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                    }
                }
            }

            HitArea {
                id: cameraButton
                objectName: "cameraButton"
                anchors.right: parent.right
                y: 0
                width: 40 * view.scaleFactor
                height: 40 * view.scaleFactor
                visible: pm.cameraShown
                onClicked: pm.cameraTapped()

                IconButton {
                    id: cameraIcon
                    anchors.centerIn: parent
                    styleName: "iconCameraButton"
                    onClicked: pm.cameraTapped()
                }
                // Drawn while the style sheet has no picture for the camera button.
                Rectangle {
                    anchors.centerIn: parent
                    width: 24 * view.scaleFactor
                    height: 17 * view.scaleFactor
                    radius: 3 * view.scaleFactor
                    visible: cameraIcon.icon.status !== Image.Ready
                    color: "#8C8C8C"

                    Rectangle {
                        anchors.centerIn: parent
                        width: 9 * view.scaleFactor
                        height: width
                        radius: width / 2
                        color: "#FFFFFF"
                    }
                }
            }

            StyleableButton {
                id: editButton
                objectName: "editButton"
                anchors.right: parent.right
                anchors.rightMargin: 10 * view.scaleFactor
                y: (view.photoShown ? photoArea.height : nameBand.height) + 5 * view.scaleFactor
                width: 44 * view.scaleFactor
                height: visible ? 34 * view.scaleFactor : 0
                visible: pm.editShown
                enabled: pm.editShown && pm.editEnabled
                label: "\u270E"
                onClicked: pm.editTapped()
            }

            Column {
                id: details
                objectName: "details"
                x: 15 * view.scaleFactor
                y: editButton.y + editButton.height + 5 * view.scaleFactor
                width: parent.width - 30 * view.scaleFactor
                spacing: 6 * view.scaleFactor

                Repeater {
                    model: ["email", "phone", "cityState", "countyZip"]
                    delegate: BexaLabel {
                        required property string modelData
                        readonly property var line: pm.display[modelData]
                        objectName: modelData + "Label"
                        width: details.width
                        visible: line ? line.shown : false
                        styleName: "text14HelveticaNormal"
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        text: line ? line.text : ""
                    }
                }

                BexaLabel {
                    objectName: "aboutMeHeader"
                    width: parent.width
                    visible: pm.display.aboutMeHeaderShown === true /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                    styleName: "text16HelveticaBold"
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    text: pm.display.aboutMeHeader || "" /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                }
                BexaLabel {
                    objectName: "aboutMeLabel"
                    width: parent.width
                    visible: pm.display.aboutMe ? pm.display.aboutMe.shown : false /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                    styleName: "text14HelveticaNormal"
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    text: pm.display.aboutMe ? pm.display.aboutMe.text : "" /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                }

                ContactsNavigator {
                    id: contactBar
                    objectName: "contactBar"
                    visible: pm.contactBarShown
                    anchors.horizontalCenter: parent.horizontalCenter
                    userActionType: "CusttoRep"
                    navigatorData: pm.display.contacts || [] /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                }
            }
        }
    }

    ManualProgressPie {
        id: pullIndicator
        objectName: "pullIndicator"
        anchors.top: header.bottom
        anchors.topMargin: 5 * view.scaleFactor
        width: parent.width
        height: 50 * view.scaleFactor
        visible: pull.following
        progress: pull.progress
        Connections {
            target: pull
            function onResetProgress() {
                pullIndicator.resetProgressBar()
            }
        }
    }
}
