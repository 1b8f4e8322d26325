import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.History

// Tells a representative that the account blocks an action (overdue, or ordering blocked) and
// offers a call or the payment page. Texts and buttons show once the slide-in has ended.
PopOverView {
    id: popOver
    objectName: "accountNoticePopOverView"
    screenName: "account_notice"
    viewPageName: "Order Dashboard:Account Notice"
    viewSection: "Account Notice"

    property bool showNoOrdNotice: false
    property bool settled: false
    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor

    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            popOver.settled = true
    }

    AccountNoticePresentationModel {
        id: pm
        showNoOrdNotice: popOver.showNoOrdNotice
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        width: parent.width
        headerText: pm.title
        showActionButton: false
        onCancelButtonHandler: popOver.close()
    }

    BexaFlickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height + 40 * popOver.scaleFactor
        clip: true

        Column {
            id: column
            x: 20 * popOver.scaleFactor
            y: 20 * popOver.scaleFactor
            width: parent.width - 40 * popOver.scaleFactor
            spacing: 14 * popOver.scaleFactor

            BexaLabel {
                objectName: "noticeHeading"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text16HelveticaBold"
                text: popOver.settled ? pm.heading : ""
                visible: popOver.settled
            }
            BexaLabel {
                objectName: "noticeBody"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: popOver.settled ? pm.body : ""
                visible: popOver.settled
            }
            StyleableButton {
                objectName: "callButton"
                width: parent.width
                label: Texts.oan_btn_call_bexa
                visible: popOver.settled && pm.callShown
                onClicked: pm.onCallBexaClick()
            }
            StyleableButton {
                objectName: "closeButton"
                width: parent.width
                label: Texts.oan_btn_close
                onClicked: popOver.close()
            }
            Item {
                objectName: "payOnlineGap"
                width: parent.width
                height: 20 * popOver.scaleFactor
                visible: payOnline.visible
            }
            StyleableButton {
                id: payOnline
                objectName: "payOnlineButton"
                width: parent.width
                label: Texts.oan_btn_pay_online
                visible: popOver.settled && pm.payOnlineShown
                onClicked: pm.showOnlinePayment()
            }
        }
    }
}
