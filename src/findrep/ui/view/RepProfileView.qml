pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.FindRep

// A representative's public profile: the photo, the name and what the market's field list
// shows. In its shop-with-me form the customer can make the representative their own; for the
// customer's own representative it offers the contact bar (menu form) and "not my
// representative".
MobileView {
    id: view
    objectName: "repProfileView"
    screenName: "rep_profile"
    viewPageName: pm.viewPageName
    viewSection: pm.viewSection
    isMenuShow: pm.menuForm
    isBackActive: !pm.menuForm
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property real appWidth: AppConstants.appWidth > 0 ? AppConstants.appWidth : width
    readonly property bool photoShown: pm.photoUrl !== "" && photo.status !== Image.Error
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"

    Component.onCompleted: {
        pm.open(view.navData)
        view.viewData = {viewPageName: pm.viewPageName}
    }

    RepProfilePM {
        id: pm
    }

    BusListener {
        event: ViewEvent.SHOW_WISHLIST
        onReceived: pm.showWishlist()
    }
    BusListener {
        event: ViewEvent.SHOW_ZANT_VIEW
        onReceived: pm.showZantView()
    }

    HeaderNavigation {
        id: header
        objectName: "repProfileHeader"
        anchors.top: parent.top
        z: 2
        lblViewTitle.text: Texts[pm.titleKey] || ""
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            backButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
            visible: pm.menuForm
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            visible: !pm.menuForm
            width: icon.status === Image.Ready ? icon.implicitWidth : 40 * view.scaleFactor
            Component.onCompleted: isRTL(true)
            onClicked: pm.back()

            BexaLabel {
                anchors.centerIn: parent
                visible: backButton.icon.status !== Image.Ready
                styleName: "text16HelveticaBold"
                text: AppConstants.isRtl ? "\u203A" : "\u2039"
            }
        }
        // The bag button is the wishlist's; made by name, a blank place until it exists.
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
        contentHeight: content.height + 30 * view.scaleFactor

        Column {
            id: content
            objectName: "content"
            width: scroller.width
            spacing: 8 * view.scaleFactor

            Item {
                id: photoArea
                objectName: "photoArea"
                width: view.appWidth
                height: view.photoShown ? width : 0
                visible: view.photoShown

                // A picture smaller than the area (the default picture) keeps its own size.
                Image {
                    id: photo
                    objectName: "photo"
                    readonly property bool small: implicitWidth * view.scaleFactor < parent.width
                                                  && implicitHeight * view.scaleFactor < parent.height
                    anchors.centerIn: parent
                    width: small ? implicitWidth * view.scaleFactor : parent.width
                    height: small ? implicitHeight * view.scaleFactor : parent.height
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    smooth: true
                    source: pm.photoUrl
                }
                Rectangle {
                    id: spinner
                    objectName: "photoSpinner"
                    anchors.centerIn: parent
                    width: 36 * view.scaleFactor
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: 4 * view.scaleFactor
                    border.color: "#ED008C"
                    visible: photo.status === Image.Loading
                    RotationAnimation on rotation {
                        running: spinner.visible
                        loops: Animation.Infinite
                        from: 0
                        to: 360
                        duration: 1000
                    }
                }
            }

            Column {
                id: details
                objectName: "details"
                x: 15 * view.scaleFactor
                width: parent.width - 30 * view.scaleFactor
                spacing: 6 * view.scaleFactor

                Repeater {
                    model: [
                        {name: "name", text: pm.nameText, style: "text18HelveticaBold"},
                        {name: "vanity", text: pm.vanityText, style: "text14HelveticaNormal"},
                        {name: "email", text: pm.emailText, style: "text14HelveticaNormal"},
                        {name: "phone", text: pm.phoneText, style: "text14HelveticaNormal"},
                        {name: "cityState", text: pm.cityStateText, style: "text14HelveticaNormal"},
                        {name: "countyZip", text: pm.countyZipText, style: "text14HelveticaNormal"},
                        {name: "aboutMe", text: pm.aboutMeText, style: "text14HelveticaNormal"}
                    ]
                    delegate: BexaLabel {
                        required property var modelData
                        objectName: modelData.name + "Label"
                        width: details.width
                        visible: modelData.text !== ""
                        styleName: modelData.style
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        text: modelData.text
                    }
                }

                ContactsNavigator {
                    id: contactBar
                    objectName: "contactBar"
                    visible: pm.contactBarShown
                    anchors.horizontalCenter: parent.horizontalCenter
                    userActionType: "CusttoRep"
                    navigatorData: pm.contactBarShown ? pm.contactEntries : []
                }

                StyleableButton {
                    objectName: "shopWithMeButton"
                    width: parent.width
                    height: 44 * view.scaleFactor
                    visible: pm.shopWithMeShown
                    label: Texts.find_rep_select_button
                    onClicked: pm.shopWithMeTapped()
                }
                LinkButton {
                    objectName: "notMineButton"
                    width: parent.width
                    height: 34 * view.scaleFactor
                    visible: pm.notMineShown
                    themeColor: "bexaPink"
                    horizontalAlign: "center"
                    labelStyleName: "text14HelveticaNormal"
                    label: Texts.rep_profile_button_not_mine
                    onClicked: pm.notMineTapped()
                }
            }
        }
    }
}
