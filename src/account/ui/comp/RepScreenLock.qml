pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Account

// The 4-digit PIN pad that checks the PIN itself and counts wrong tries (the lock and the
// confirmations). The host names it ("screenLock"/"validate": forgot-PIN link, "skipPin": skip
// link) and sets its mode and texts. In the compact form the message is hidden and the boxes sit
// higher. Everything stays left to right in right-to-left markets.
Item {
    id: pad

    property alias lockType: rule.lockType
    property alias headertext: rule.headertext
    property string messageText: ""
    property alias txt_pin_confirmation: rule.txt_pin_confirmation
    property string forgotPinBtnTxt: ""
    property string skipPinBtnTxt: ""
    property alias instanceName: rule.instanceName
    property alias callFromRepOrderSubmission: rule.callFromRepOrderSubmission
    readonly property alias rule: rule
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real keyHeight: 54 * scaleFactor
    property bool disposed: false

    function pincodeHandler() { rule.pincodeHandler() }
    function showInlineError(text) { rule.showInlineError(text === undefined ? "" : text) }
    function resetLock(text) { rule.resetLock(text === undefined ? "" : text) }
    function resetPassword() { rule.resetPassword() }
    function dispose() {
        disposed = true
        rule.dispose()
    }

    objectName: "repScreenLock"
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    PinLimitRule {
        id: rule
    }

    Column {
        objectName: "padContent"
        anchors.top: parent.top
        anchors.topMargin: (rule.compact ? 5 : 10) * pad.scaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * pad.scaleFactor
        anchors.rightMargin: 20 * pad.scaleFactor
        spacing: (rule.compact ? 6 : 10) * pad.scaleFactor

        BexaLabel {
            objectName: "header"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            styleName: "text18HelveticaNormal"
            maximumLineCount: 1
            elide: Text.ElideRight
            text: rule.headerText
        }
        BexaLabel {
            objectName: "message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            styleName: "text14HelveticaNormal"
            text: pad.messageText
            visible: !rule.compact
        }
        BexaLabel {
            objectName: "errorLine"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            styleName: "text12HelveticaNormal"
            color: "#FF0000"
            text: rule.errorText
            opacity: rule.errorVisible ? 1 : 0
        }
        PinBoxHolder {
            anchors.horizontalCenter: parent.horizontalCenter
            filledCount: rule.filledCount
            showBorder: rule.showBorder
        }
        LinkButton {
            objectName: "forgotPinLink"
            anchors.horizontalCenter: parent.horizontalCenter
            themeColor: "black"
            iconType: "arrow_icon_next"
            isRollOver: false
            label: pad.forgotPinBtnTxt
            visible: rule.hasForgotPinLink
            onClicked: if (!pad.disposed) rule.openForgotPin()
        }
        LinkButton {
            objectName: "skipPinLink"
            anchors.horizontalCenter: parent.horizontalCenter
            themeColor: "black"
            iconType: "arrow_icon_next"
            isRollOver: false
            label: pad.skipPinBtnTxt !== "" ? pad.skipPinBtnTxt : Texts.skip_pin_creation
            visible: rule.hasSkipLink
            onClicked: if (!pad.disposed) rule.skipPin()
        }
    }

    Grid {
        objectName: "lockKeys"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: 3

        Repeater {
            model: rule.keys
            delegate: LockKeyStyleButton {
                required property string modelData
                name: modelData
                label: /^[0-9]$/.test(modelData) ? MarketDigits.of(modelData) : ""
                width: pad.width / 3
                height: pad.keyHeight
                onKeyDown: (keyName) => { if (!pad.disposed) rule.press(keyName) }
            }
        }
    }
}
