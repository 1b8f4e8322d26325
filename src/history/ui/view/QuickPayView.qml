import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.History

// Quick pay: the amount due, the balance or another amount, the payment PIN through the PIN
// pop-over, a confirmation sheet, then the payment. The PIN stays in the presentation model.
MobileView {
    id: view
    objectName: "quickPayView"
    screenName: "quik_payment"
    viewSection: "Quick Pay"
    viewPageName: "Quick Pay:payment details"
    isMenuShow: true
    isBackActive: !view.fromMenu
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool fromMenu: !!navData && navData.navigationFromMenu === true
    property var pinPopOver: null

    function openPinPopOver() {
        closePinPopOver()
        const component = Qt.createComponent(pm.screenUrl("RepOrderSubmissionPinView"))
        pinPopOver = component.createObject(view, { openFrom: "quick_pay" })
        if (pinPopOver)
            pinPopOver.open()
    }

    function closePinPopOver() {
        if (pinPopOver)
            pinPopOver.destroy()
        pinPopOver = null
    }

    Component.onCompleted: pm.loadRepProfile()
    onTearDown: {
        closePinPopOver()
        pm.leave()
    }

    QuickPayPresentationModel {
        id: pm
    }

    BusListener {
        event: RepScreenLockEvent.EDIT_PIN
        onReceived: if (view.pinPopOver) view.pinPopOver.close()
    }
    BusListener {
        event: PopOverViewEvent.POP_OVERVIEW_DEACTIVATED
        onReceived: view.closePinPopOver()
    }
    BusListener {
        event: ViewEvent.QUICK_PAYMENT_SUCCESS
        onReceived: pm.openConfirmation()
    }
    BusListener {
        event: ViewEvent.REP_PROFILE_LOAD_FAILURE
        onReceived: pm.openConfirmation()
    }

    HeaderNavigation {
        id: header
        objectName: "quickPayHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.qp_view_page_title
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
            styleName: "backButton"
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

    BexaFlickable {
        id: content
        objectName: "quickPayContent"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height + 40 * view.scaleFactor
        clip: true
        visible: pm.optionsVisible

        Column {
            id: column
            x: 20 * view.scaleFactor
            y: 20 * view.scaleFactor
            width: parent.width - 40 * view.scaleFactor
            spacing: 14 * view.scaleFactor

            BexaLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text16HelveticaNormal"
                text: Texts.qp_view_page_body
            }

            QuickPayOptionRow {
                objectName: "amountDueRow"
                width: parent.width
                amount: pm.amountDueText
                note: pm.amountDueNote
                enabled: pm.amountDueEnabled
                selected: pm.selected === "amount due"
                onPicked: pm.choose("amount due")
            }
            QuickPayOptionRow {
                objectName: "balanceRow"
                width: parent.width
                amount: pm.balanceText
                note: pm.balanceNote
                enabled: pm.balanceEnabled
                selected: pm.selected === "balance"
                onPicked: pm.choose("balance")
            }
            QuickPayOptionRow {
                id: otherRow
                objectName: "otherRow"
                width: parent.width
                amount: Texts.qp_option_other
                selected: pm.selected === "other option"
                onPicked: pm.choose("other option")
            }
            BexaTextInput {
                id: otherAmt
                objectName: "otherAmt"
                width: parent.width
                height: 40 * view.scaleFactor
                restrict: "0123456789."
                enabled: otherRow.selected
                readOnly: !otherRow.selected
                opacity: enabled ? 1 : 0.4
                onEnabledChanged: if (!enabled) text = ""
            }

            BexaLabel {
                width: parent.width
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                text: Texts.qp_header_pin
            }
            Rectangle {
                objectName: "pinRow"
                width: parent.width
                height: 40 * view.scaleFactor
                border.color: pm.hasPin ? "#2E7D32" : "#BDBDBD"
                color: pm.hasPin ? "#E8F5E9" : "#FFFFFF"
                BexaLabel {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: pm.hasPin ? "\u2022\u2022\u2022\u2022" : ""
                }
                TapHandler {
                    onTapped: view.openPinPopOver()
                }
            }

            StyleableButton {
                objectName: "submitButton"
                width: parent.width
                label: Texts.qp_submit
                onClicked: pm.submit(otherAmt.text)
            }
        }
    }

    PaymentConfirmationSheet {
        objectName: "quickPaySheet"
        anchors.fill: parent
        shown: pm.sheetVisible
        title: Texts.qp_confirmation_title
        body: pm.sheetText
        agreeLabel: Texts.qp_confirmation_agree
        cancelLabel: Texts.qp_confirmation_cancel
        onAgreed: pm.agree()
        onCancelled: pm.cancelSheet()
    }
}
