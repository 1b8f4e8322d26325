import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Content

// How shopping with the app works, for customers or for representatives, with the way to the
// privacy statement, the terms, the maker's site and the contact address. In web ordering
// mode it is left by its back button or the back key; otherwise it has the menu.
MobileView {
    id: view
    objectName: "helpAndPrivacyView"
    screenName: "about_app"
    viewSection: "Help"
    viewPageName: "Help:Rep:Home"
    actionBarVisible: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    // Set once the screen is complete: the texts, the group and the navigation.
    property bool ready: false
    property bool repGroupShown: false
    property bool webOrdering: false

    function t(key) {
        return ready ? pm.text(key) : ""
    }

    Component.onCompleted: {
        viewPageName = pm.pageName
        webOrdering = pm.webOrderingMode
        isMenuShow = !webOrdering
        isBackActive = webOrdering
        repGroupShown = pm.isRep
        ready = true
    }

    HelpAndPrivacyPresentationModel {
        id: pm
    }

    HeaderNavigation {
        id: header
        objectName: "helpHeader"
        anchors.top: parent.top
        lblViewTitle.text: view.t("global_button_about_app")

        Component.onCompleted: {
            menuButton.parent = navBar
            backButton.parent = navBar
            bagIcon.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
            visible: view.ready && !view.webOrdering
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "backButton"
            visible: view.ready && view.webOrdering
            onClicked: pm.back()
        }

        Loader {
            id: bagIcon
            objectName: "bagIconHolder"
            source: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
        }
    }

    BexaFlickable {
        id: content
        objectName: "helpContent"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 20 * view.scaleFactor
            width: content.width - 40 * view.scaleFactor
            topPadding: 20 * view.scaleFactor
            bottomPadding: 20 * view.scaleFactor
            spacing: 15 * view.scaleFactor

            Column {
                objectName: "customerGroup"
                width: parent.width
                spacing: 15 * view.scaleFactor
                visible: view.ready && !view.repGroupShown

                HelpSection {
                    width: parent.width
                    title: view.t("about_app_subtext_hdr01")
                    body: view.t("about_app_subtext_bdy01")
                }
                HelpSection {
                    width: parent.width
                    title: view.t("about_app_subtext_hdr02")
                    body: view.t("about_app_subtext_bdy02")
                }
                HelpSection {
                    width: parent.width
                    title: view.t("about_app_subtext_hdr03")
                    body: view.t("about_app_subtext_bdy03")
                }
            }

            Column {
                objectName: "repGroup"
                width: parent.width
                spacing: 15 * view.scaleFactor
                visible: view.ready && view.repGroupShown

                HelpSection {
                    width: parent.width
                    title: view.t("about_app_subtext_hdr04")
                    body: view.t("about_app_subtext_bdy04")
                }
            }

            HelpAndPrivacyItemButton {
                objectName: "privacyButton"
                anchors.horizontalCenter: parent.horizontalCenter
                label: view.t("global_privacy")
                onClicked: view.viewData = pm.privacy()
            }

            HelpAndPrivacyItemButton {
                objectName: "termsButton"
                anchors.horizontalCenter: parent.horizontalCenter
                label: view.t("global_terms")
                onClicked: view.viewData = pm.terms()
            }

            HelpStylableButton {
                objectName: "linkButton"
                anchors.horizontalCenter: parent.horizontalCenter
                label: view.t("about_app_link")
                onClicked: pm.link()
            }

            StyleableButton {
                objectName: "emailButton"
                anchors.horizontalCenter: parent.horizontalCenter
                label: view.t("about_contact_bexa")
                onClicked: view.viewData = pm.email()
            }
        }
    }
}
