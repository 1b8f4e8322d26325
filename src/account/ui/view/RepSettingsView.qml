import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Push
import Bexa.Account

// The representative's settings: the own profile, the PIN lock, the password note, the push
// switches, the reset (the representative's logout) and the version, with developer controls
// after ten taps on the version bar, the title or the reset label. In web ordering the screen
// is left by its back button or the back key; otherwise it has the menu.
MobileView {
    id: view
    objectName: "repSettingsView"
    screenName: "settings"
    viewSection: "Settings"
    viewPageName: "Settings:RepLanding"
    actionBarVisible: true
    isMenuShow: !pm.webOrdering
    isBackActive: pm.webOrdering

    readonly property alias presentationModel: pm
    readonly property alias pinChangeGroup: pinChangeGroup
    readonly property alias pushGroup: pushGroup
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"

    function setPinSection() {
        pinChangeGroup.toggleMobileFirst.selected = pm.pinSwitchOn
        pinChangeGroup.showHideResetPinSection(pm.resetPinShown)
    }
    function setPushSwitches() {
        pushGroup.selectCampaignOffers = pm.offersOn
        pushGroup.selectCampaignOrders = pm.ordersOn
        pushGroup.selectGenericPush = pm.genericOn
    }

    Component.onCompleted: {
        setPinSection()
        setPushSwitches()
    }
    onEntered: pm.activate()

    RepSettingsPresentationModel {
        id: pm
        onPinChanged: view.setPinSection()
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
        // The bag icon is the wishlist's, made by name.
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
                objectName: "profileRow"
                photoAddress: pm.profilePhoto
                nameText: pm.profileName
                onTapped: pm.openProfile()
            }
            PinChangeGroup {
                id: pinChangeGroup
                visible: pm.pinChangeShown
                pinText: Texts.rstg_pin_header
                enableHeaderText: Texts.rstg_pin_sub_header
                enableMessageText: Texts.rstg_pin_body
                onCheckItemClick: (itemName, selected) => pm.pinSwitchMoved(selected)
            }
            PinCreateGroup {
                visible: !pm.pinChangeShown
                pinText: Texts.rstg_pin_header
                pinHeaderText: Texts.rstg_create_pin_header
                pinMessageText: Texts.rstg_create_pin_sub_header
            }
            ChangePasswordGroup {
                passwardText: Texts.rstg_change_pswd_header
                passwordMessageText: Texts.rstg_change_pswd_sub_header
            }
            PushNotificationGroup {
                id: pushGroup
                visible: pm.pushShown
                pushNotificationText: Texts.rstg_pn_header
                pushMessageText: Texts.rstg_pn_sub_header
                newCampaignText: Texts.rstg_pn_grp1_header
                campaignMessageText: Texts.rstg_pn_grp1_sub_header
                campaignOrderText: Texts.rstg_pn_grp2_header
                campaignOrderMessageText: Texts.rstg_pn_grp2_sub_header
                genericPushText: Texts.rstg_pn_grp3_header
                genericPushMessageText: Texts.rstg_pn_grp3_sub_header
                enableGenericPushNotification: pm.enableGenericPushNotification
            }
            // Shown where the market asks for it; the switch is not tied to anything yet.
            Item {
                objectName: "newCampaignsGroup"
                visible: pm.newCampaignsShown
                width: column.width
                height: visible ? Math.max(newCampaignTexts.height, newCampaignSwitch.height)
                                  + 24 * view.scaleFactor : 0

                Column {
                    id: newCampaignTexts
                    anchors.left: parent.left
                    anchors.leftMargin: 15 * view.scaleFactor
                    anchors.right: newCampaignSwitch.left
                    anchors.rightMargin: 10 * view.scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * view.scaleFactor
                    BexaLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        styleName: "text12HelveticaBold"
                        text: Texts.rstg_pn_grp4_header
                    }
                    BexaLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: Texts.rstg_pn_grp4_sub_header
                    }
                }
                MobileToggleButton {
                    id: newCampaignSwitch
                    objectName: "newCampaignsSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: 15 * view.scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            SettingsSection {
                objectName: "resetSection"
                labelText: Texts.settings_customer_header_text
                bodyText: Texts.settings_customer_login_header
                buttonText: Texts.settings_button_reset
                onLabelTapped: pm.tapReportLabel()
                onButtonClicked: pm.reset()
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
