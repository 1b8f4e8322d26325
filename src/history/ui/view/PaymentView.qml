import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.History

// Make a payment: the current balance or another amount, confirmed on a sheet, registered with
// the payment service and then paid on the payment page in the in-app browser.
MobileView {
    id: view
    objectName: "paymentView"
    screenName: "payment"
    viewSection: ""
    viewPageName: ""
    isMenuShow: true
    isBackActive: false
    closeKeyboardOnTap: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor

    Component.onCompleted: pm.loadRepProfile()

    PaymentPresentationModel {
        id: pm
    }

    HeaderNavigation {
        id: header
        objectName: "paymentHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.pg_view_page_title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            bagIcon.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }

        Loader {
            id: bagIcon
            objectName: "bagIconHolder"
            source: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
        }
    }

    Column {
        id: column
        objectName: "paymentChoices"
        anchors.top: header.bottom
        anchors.topMargin: 20 * view.scaleFactor
        x: 20 * view.scaleFactor
        width: parent.width - 40 * view.scaleFactor
        spacing: 14 * view.scaleFactor
        visible: pm.choicesVisible

        BexaLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text16HelveticaNormal"
            text: Texts.pg_view_page_body
        }
        QuickPayOptionRow {
            objectName: "balanceRow"
            width: parent.width
            amount: pm.balanceText
            note: pm.balanceNote
            enabled: pm.balanceEnabled
            selected: !pm.otherSelected
            onPicked: pm.chooseBalance()
        }
        QuickPayOptionRow {
            objectName: "otherRow"
            width: parent.width
            amount: Texts.pg_other_amount
            selected: pm.otherSelected
            onPicked: pm.chooseOther()
        }
        BexaTextInput {
            id: otherAmt
            objectName: "otherAmt"
            width: parent.width
            height: 40 * view.scaleFactor
            restrict: "0123456789."
            enabled: pm.otherSelected
            readOnly: !pm.otherSelected
            opacity: enabled ? 1 : 0.4
            onEnabledChanged: if (!enabled) text = ""
        }
        StyleableButton {
            objectName: "submitButton"
            width: parent.width
            label: Texts.pg_submit
            onClicked: pm.submit(otherAmt.text)
        }
    }

    PaymentConfirmationSheet {
        objectName: "paymentSheet"
        anchors.fill: parent
        shown: pm.sheetVisible
        title: Texts.pg_confirmation_title
        body: pm.sheetText
        agreeLabel: Texts.pg_confirmation_agree
        cancelLabel: Texts.pg_confirmation_cancel
        sendsAtOnce: true
        onAgreed: pm.agree()
        onCancelled: pm.cancelSheet()
    }
}
