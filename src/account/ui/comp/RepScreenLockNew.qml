pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Account

// The 4-digit PIN keypad: header, message, error line, the four boxes, the forgot-PIN and skip
// links, and twelve keys along the bottom edge. The host sets the mode and the texts; the rule
// holds the digits and decides what an entry means. Boxes and keys stay left to right in
// right-to-left markets; the links follow the market.
Item {
    id: pad

    property alias lockType: rule.lockType
    property alias headertext: rule.headertext
    property string messageText: ""
    property alias txt_pin_confirmation: rule.txt_pin_confirmation
    property string forgotPinBtnTxt: ""
    property string skipPinBtnTxt: ""
    // Shown from the start while the PIN was never asked for, or once it has a label; a host
    // that must never offer the skip sets this itself.
    property bool skipLinkShown: rule.skipLinkAtStart || skipPinBtnTxt !== ""
    property alias openFrom: rule.openFrom
    property real gapBetweenItems: 10
    // Extra gaps in scaled units; below 0 there is none.
    property real spacerBetnHeaderAndMessage: -1
    property real spacerBetnMessageAndPinBox: -1
    property real spacerBetnPinBoxAndLinkBtn: -1
    property real spacerBetnLinkBtnAndSkipPin: -1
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

    objectName: "repScreenLockNew"

    PinKeypadRule {
        id: rule
    }

    component Gap: Item {
        property real units: -1
        width: 1
        height: units * StyleSheet.scaleFactor
        visible: units >= 0
    }

    Column {
        id: content
        objectName: "padContent"
        anchors.top: parent.top
        anchors.topMargin: pad.gapBetweenItems * pad.scaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * pad.scaleFactor
        anchors.rightMargin: 20 * pad.scaleFactor
        spacing: pad.gapBetweenItems * pad.scaleFactor

        BexaLabel {
            objectName: "header"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            styleName: "text18HelveticaNormal"
            maximumLineCount: 1
            elide: Text.ElideRight
            text: rule.headerText
            visible: text !== ""
        }
        Gap { units: pad.spacerBetnHeaderAndMessage }
        BexaLabel {
            objectName: "message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            styleName: "text14HelveticaNormal"
            text: pad.messageText
            visible: text !== ""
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
            visible: rule.errorVisible
        }
        Gap { units: pad.spacerBetnMessageAndPinBox }
        PinBoxHolder {
            anchors.horizontalCenter: parent.horizontalCenter
            filledCount: rule.filledCount
            showBorder: rule.showBorder
        }
        Gap { units: pad.spacerBetnPinBoxAndLinkBtn }
        LinkButton {
            objectName: "forgotPinLink"
            anchors.horizontalCenter: parent.horizontalCenter
            themeColor: "black"
            iconType: "arrow_icon_next"
            isRollOver: false
            label: pad.forgotPinBtnTxt
            visible: label !== ""
            Component.onCompleted: isRTL(true)
            onClicked: if (!pad.disposed) rule.openForgotPin()
        }
        Gap { units: pad.spacerBetnLinkBtnAndSkipPin }
        LinkButton {
            objectName: "skipPinLink"
            anchors.horizontalCenter: parent.horizontalCenter
            themeColor: "black"
            iconType: "arrow_icon_next"
            isRollOver: false
            label: pad.skipPinBtnTxt
            visible: pad.skipLinkShown
            Component.onCompleted: isRTL(true)
            onClicked: if (!pad.disposed) rule.skipPin()
        }
    }

    Grid {
        objectName: "lockKeys"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: 3
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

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
