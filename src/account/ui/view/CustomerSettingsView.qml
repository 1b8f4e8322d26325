import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Push
import Bexa.Account

// The customer's settings, built once: the own representative, the push switches, the reset
// (the way to another market or language), the way to the representative sign-in and the
// version, with developer controls after ten taps on the version bar, the title or the login
// label. In web ordering the screen is left by its back button or the back key; otherwise it
// has the menu.
MobileView {
    id: view
    objectName: "customerSettingsView"
    screenName: "settings"
    viewSection: "Settings"
    viewPageName: "Settings:CustomerLanding"
    actionBarVisible: true
    isMenuShow: !pm.webOrdering
    isBackActive: pm.webOrdering

    readonly property alias presentationModel: pm
    readonly property alias pushGroup: pushGroup
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"

    function setPushSwitches() {
        pushGroup.selectCampaignOffers = pm.offersOn
        pushGroup.selectCampaignOrders = pm.ordersOn
    }

    Component.onCompleted: setPushSwitches()

    CustomerSettingsPresentationModel {
        id: pm
        onPushRefreshed: view.setPushSwitches()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "settingsHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.settings_header

        Component.onCompleted: {
            menuButton.parent = navBar
            backButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
            visible: !pm.webOrdering
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "backButton"
            visible: pm.webOrdering
            Component.onCompleted: isRTL(true)
            onClicked: pm.back()
        }
        Loader {
            id: bag
            objectName: "bagIconHolder"
            source: view.bagIconUrl
        }
        MouseArea {
            objectName: "titleTapArea"
            anchors.fill: header.lblViewTitle
            onClicked: pm.tapTitle()
        }
    }

    BexaFlickable {
        id: content
        objectName: "settingsContent"
        anchors.top: header.bottom
        anchors.bottom: versionBar.top
        width: parent.width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: content.width
            bottomPadding: 20 * view.scaleFactor

            SettingsProfileRow {
                objectName: "repRow"
                visible: pm.repRowShown
                headerText: Texts.cnav_rep_bar_header
                photoAddress: pm.repPhoto
                nameText: pm.repName
                onTapped: pm.openRepProfile()
            }
            // The block hides its own separator with it.
            PushNotificationGroup {
                id: pushGroup
                visible: pm.pushShown
                pushNotificationText: Texts.cstg_pn_header
                pushMessageText: Texts.cstg_pn_sub_header
                newCampaignText: Texts.cstg_pn_grp1_header
                campaignMessageText: Texts.cstg_pn_grp1_sub_header
                campaignOrderText: Texts.cstg_pn_grp2_header
                campaignOrderMessageText: Texts.cstg_pn_grp2_sub_header
            }
            SettingsSection {
                objectName: "countrySection"
                labelText: Texts.settings_country
                bodyText: Texts.settings_subtext
                buttonText: Texts.settings_button_reset
                onButtonClicked: pm.reset()
            }
            SettingsSection {
                objectName: "loginSection"
                labelText: Texts.settings_rep_login_header
                bodyText: Texts.settings_customer_subtext
                buttonText: Texts.settings_login_button
                onLabelTapped: pm.tapReportLabel()
                onButtonClicked: pm.login()
            }
            SettingsDeveloperControls {
                forceSyncShown: pm.forceSyncShown
                copyDbShown: pm.copyDbShown
                sendReportShown: pm.sendReportShown
                workOfflineShown: pm.workOfflineShown
                workOffline: pm.workOffline
                sendReportText: Texts.settings_send_report_button
                onForceSync: pm.forceSync()
                onCopyDatabases: pm.copyDatabases()
                onSendReport: pm.sendReport()
                onSwitchWorkOffline: pm.switchWorkOffline()
            }
        }
    }

    SettingsVersionBar {
        id: versionBar
        anchors.bottom: parent.bottom
        versionText: pm.versionText
        onTapped: pm.tapVersion()
    }
}
