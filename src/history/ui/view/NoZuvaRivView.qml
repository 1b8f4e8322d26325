import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.History

// Tells a representative why quick pay cannot be used; offers nothing but leaving.
MobileView {
    id: view
    objectName: "noZuvaRivView"
    screenName: "quick_payment_enrollment"
    viewSection: "Quick Pay"
    viewPageName: "Quick Pay:No enrollment"
    isMenuShow: true
    isBackActive: !view.fromMenu
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool fromMenu: !!navData && navData.navigationFromMenu === true
    readonly property alias presentationModel: pm


    NoZuvaRivPresentationModel {
        id: pm
    }

    HeaderNavigation {
        id: header
        objectName: "noZuvaRivHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.qpe_enrollment_view_page_title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            backButton.parent = navBar
            bagIcon.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
            visible: view.fromMenu
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            visible: !view.fromMenu
            Component.onCompleted: isRTL(true)
            onClicked: pm.back()
        }

        Loader {
            id: bagIcon
            objectName: "bagIconHolder"
            source: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
        }
    }

    Column {
        anchors.top: header.bottom
        anchors.topMargin: 40 * view.scaleFactor
        x: 20 * view.scaleFactor
        width: parent.width - 40 * view.scaleFactor
        spacing: 20 * view.scaleFactor

        StyleableBitmapImage {
            anchors.horizontalCenter: parent.horizontalCenter
            styleName: "enrollQuickPayIcon"
        }
        BexaLabel {
            objectName: "unavailableMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            textFormat: Text.PlainText
            styleName: "text16HelveticaNormal"
            text: pm.message
        }
        BexaLabel {
            objectName: "unavailableFooter"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            slanted: true
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: Texts.qpe_enrollment_view_page_footer
        }
    }
}
