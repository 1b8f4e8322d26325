import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Account

// The PIN set-up screen: create a PIN (first sign-in, settings, recovery) or change it after
// entering the current one. The model picks the keypad's mode and texts on each activation and
// stores what the keypad confirms; the screen opens the screens the bus asks for while it is
// the live screen.
MobileView {
    id: view
    objectName: "repLockView"
    screenName: "pin"
    viewPageName: pm.pageName
    viewSection: pm.section
    viewData: pm.pageData
    actionBarVisible: pm.cancellable
    isBackActive: pm.backKeyActive

    readonly property alias presentationModel: pm
    readonly property alias keypad: keypad
    readonly property real scaleFactor: StyleSheet.scaleFactor

    onEntered: pm.activate()
    onTearDown: keypad.dispose()

    RepLockPresentationModel {
        id: pm
        navData: view.navData
    }

    BusListener {
        event: ViewEvent.SHOW_PINCODE_ERROR
        onReceived: keypad.showInlineError(pm.pinErrorText())
    }
    BusListener {
        event: ViewEvent.SHOW_REP_LOCK
        onReceived: pm.showScreen("RepLockView")
    }
    BusListener {
        event: ViewEvent.SHOW_BROCHURE_LIST
        onReceived: pm.showScreen("BrochureListView")
    }
    BusListener {
        event: ViewEvent.SHOW_ORDER_DASHBOARD
        onReceived: pm.showScreen("OrderDashboardView")
    }
    BusListener {
        event: ViewEvent.SHOW_REP_SETTINGS
        onReceived: pm.showScreen("RepSettingsView")
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "editHeader"
        anchors.top: parent.top
        visible: pm.cancellable
        lblViewTitle.text: pm.barTitle

        Component.onCompleted: backButton.parent = navBar

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackWhiteButton"
            Component.onCompleted: isRTL(true)
            onClicked: pm.back()
        }
    }

    RepScreenLockNew {
        id: keypad
        anchors.top: pm.cancellable ? header.bottom : parent.top
        anchors.topMargin: 20 * view.scaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        lockType: pm.keypadMode
        headertext: pm.headerText
        messageText: pm.messageText
        txt_pin_confirmation: pm.confirmationText
        forgotPinBtnTxt: pm.forgotPinText
        skipPinBtnTxt: pm.skipPinText
        // From the settings or the edit flow there is no skip, even while never asked: the
        // keypad's caption-less link would otherwise end the set-up from the settings.
        skipLinkShown: pm.skipPinText !== ""
    }
}
