import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Account

// The first sign-in with a temporary password: the representative chooses a new password, and
// Continue runs the load chain as after an ordinary sign-in. Two states: entry (form, change
// button, cancel) and confirmed (the confirmation text and Continue only). The back key does
// nothing here.
MobileView {
    id: view
    objectName: "changePasswordView"
    screenName: "rep_login_change_password"
    viewPageName: "Launch:RepLogin"
    viewSection: "Launch"
    actionBarVisible: false
    closeKeyboardOnTap: true
    isBackActive: false

    readonly property alias presentationModel: pm
    readonly property alias mobileForm: mobileForm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property bool confirmed: false

    function changePassword() {
        view.forceActiveFocus()
        if (!mobileForm.validateAll())
            return
        const values = mobileForm.validateChangePasswordValue(Texts.sa_field_err_passwordmismatch)
        if (values.newPassword === undefined)
            return
        pm.changePassword(values.newPassword, values.reEnterNewPassword, values.passwordHint)
    }

    onEntered: {
        view.confirmed = false
        mobileForm.dataProvider = pm.changePasswordFields()
    }

    RepLoginPresentationModel {
        id: pm
    }

    BusListener {
        event: AppDataEvent.CHANGE_PASSWORD_SUCCESS
        onReceived: view.confirmed = true
    }
    BusListener {
        event: AppDataEvent.CHANGE_PASSWORD_FAILURE
        onReceived: (data) => {
            const errors = pm.changePasswordErrors(data)
            for (let i = 0; i < errors.length; ++i)
                mobileForm.showErrorByName(errors[i].name, errors[i].message)
        }
    }
    BusListener {
        event: ViewEvent.POP_LOGIN_VIEW
        onReceived: pm.popScreen()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "header"
        anchors.top: parent.top
        lblViewTitle.text: Texts.sa_header_changepassword

        Component.onCompleted: cancelButton.parent = navBar

        IconButton {
            id: cancelButton
            objectName: "cancelButton"
            styleName: "iconCancelButton"
            visible: !view.confirmed
            onClicked: pm.popScreen()
        }
    }

    BexaFlickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 40 * view.scaleFactor
        clip: true

        Column {
            id: content
            x: 20 * view.scaleFactor
            y: 20 * view.scaleFactor
            width: parent.width - 40 * view.scaleFactor
            spacing: 14 * view.scaleFactor

            BexaLabel {
                objectName: "newRepLoginLabel"
                width: parent.width
                // Set, so that right to left it starts on the right whatever the text's script.
                horizontalAlignment: Text.AlignLeft
                color: "#000000"
                wrapMode: Text.WordWrap
                styleName: "text16HelveticaNormal"
                text: view.confirmed ? Texts.sa_header_password_confirmation
                                     : Texts.sa_header_newpassword
            }

            MobileForm {
                id: mobileForm
                objectName: "mobileForm"
                visible: !view.confirmed
            }

            StyleableButton {
                objectName: "chngPwdButton"
                width: parent.width
                visible: !view.confirmed
                label: Texts.sa_button_changepassword
                onClicked: view.changePassword()
            }

            StyleableButton {
                objectName: "continueButton"
                width: parent.width
                visible: view.confirmed
                label: Texts.rso_btn_continue
                onClicked: pm.changePasswordSuccess()
            }
        }
    }
}
