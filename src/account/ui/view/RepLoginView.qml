import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Account

// The representative's sign-in: account number and password, the forgotten-password page, the
// privacy statement and a way back. The model rejects blank fields, signs in and runs the
// load chain; the screen shows the errors it raises and opens the screens it asks for while it
// is the live screen. Signed out on this device, the account number is the stored one and the
// screen cannot be left.
MobileView {
    id: view
    objectName: "repLoginView"
    screenName: "rep_login"
    viewPageName: "Launch:RepLogin"
    viewSection: "Launch"
    actionBarVisible: false
    closeKeyboardOnTap: true
    isBackActive: !view.loggedOut

    readonly property alias presentationModel: pm
    readonly property alias accountField: accountField
    readonly property alias passwordField: passwordField
    readonly property alias errorLine: errorLine
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property var openingData: navData ? navData : ({})
    property bool loggedOut: false

    function showError(message) {
        errorLine.text = message
        errorLine.visible = true
    }

    function signIn() {
        view.forceActiveFocus()
        pm.login(accountField.text, passwordField.text)
    }

    Component.onCompleted: {
        if (view.openingData.loginPasswordFail === true) {
            pm.loginPasswordFail = true
            view.showError(view.openingData.msg !== undefined ? String(view.openingData.msg) : "")
        }
    }

    onEntered: {
        view.loggedOut = pm.isLoggedOut()
        if (!view.loggedOut)
            return
        pm.resetDelayTimer()
        accountField.text = pm.storedUserId()
    }

    RepLoginPresentationModel {
        id: pm
    }

    BusListener {
        event: ViewEvent.SHOW_VALIDATION_ERROR
        onReceived: (data) => {
            const message = data === undefined || data === null ? "" : String(data)
            pm.trackValidationError(message)
            view.showError(message)
        }
    }
    BusListener {
        event: ViewEvent.POP_LOGIN_VIEW
        onReceived: pm.popScreen()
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
        event: ViewEvent.SHOW_ZANT_VIEW
        onReceived: pm.showScreen("ZantInAppView")
    }

    // The keyboard's Enter key, wherever the focus is, signs in without the button's click.
    // Not under the busy overlay: like the button, it must not start a second sign-in and chain.
    Shortcut {
        sequences: ["Return", "Enter"]
        context: Qt.WindowShortcut
        enabled: !LoadingManager.isOpen
        onActivated: view.signIn()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    IconButton {
        id: backButton
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 1 * view.scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 11 * view.scaleFactor
        styleName: "iconBackWhiteButton"
        visible: !view.loggedOut
        Component.onCompleted: isRTL(true)
        onClicked: {
            view.forceActiveFocus()
            pm.back(view.navData)
        }
    }

    Column {
        id: content
        objectName: "loginContent"
        anchors.top: backButton.bottom
        anchors.topMargin: 20 * view.scaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * view.scaleFactor
        anchors.rightMargin: 20 * view.scaleFactor
        spacing: 12 * view.scaleFactor

        BexaLabel {
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            styleName: "text22HelveticaNormal"
            text: Texts.rep_login_login
        }

        BexaLabel {
            id: errorLine
            objectName: "errorLine"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            visible: false
            color: "#D0021B"
            wrapMode: Text.WordWrap
            styleName: "text12HelveticaNormal"
        }

        BexaTextInput {
            id: accountField
            objectName: "accountField"
            prompt: Texts.rep_login_accountid
            enabled: !view.loggedOut
            borderVisible: true
        }

        BexaTextInput {
            id: passwordField
            objectName: "passwordField"
            prompt: Texts.rep_login_password
            displayAsPassword: true
            maxChars: pm.maxPasswordLength
            borderVisible: true
        }

        StyleableButton {
            id: loginButton
            objectName: "loginButton"
            width: parent.width
            label: Texts.rep_login_login
            onClicked: {
                view.forceActiveFocus()
                pm.onLoginClick(accountField.text, passwordField.text)
            }
        }

        // At the leading edge, mirrored with the app in right-to-left markets.
        Item {
            width: parent.width
            height: forgotLink.height

            LinkButton {
                id: forgotLink
                objectName: "forgotLink"
                anchors.left: parent.left
                themeColor: "black"
                iconType: "arrow_icon_next"
                label: Texts.rep_login_forgot
                Component.onCompleted: isRTL(true)
                onClicked: pm.onForgetPasswordClick()
            }
        }
    }

    LinkButton {
        objectName: "privacyLink"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * view.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        themeColor: "black"
        iconType: "arrow_icon_next"
        label: Texts.global_privacy
        Component.onCompleted: isRTL(true)
        onClicked: pm.onPrivacyStatementHandler()
    }
}
