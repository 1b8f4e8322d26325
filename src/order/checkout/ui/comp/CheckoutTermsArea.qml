import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The terms check box with its text and link, and the place button under them, as the review
// and the pricing details screens end. The button is enabled only as the screen's model says.
Column {
    id: area
    objectName: "termsArea"

    property bool termsShown: true
    property bool placeEnabled: false
    property string termsText: ""
    property string linkText: ""
    property string placeLabel: ""
    readonly property alias checkBox: checkBox
    readonly property alias placeButton: placeButton
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal termsChanged(bool ticked)
    signal placeTapped()

    spacing: 10 * scaleFactor

    Item {
        objectName: "termsRow"
        visible: area.termsShown
        x: 15 * area.scaleFactor
        width: area.width - 30 * area.scaleFactor
        height: visible ? Math.max(checkBox.height, texts.height) : 0

        MobileCheckBox {
            id: checkBox
            objectName: "termsCheckBox"
            anchors.left: parent.left
            onSelectionChange: area.termsChanged(selected)
        }
        Column {
            id: texts
            anchors.left: checkBox.right
            anchors.leftMargin: 10 * area.scaleFactor
            anchors.right: parent.right
            spacing: 3 * area.scaleFactor
            BexaLabel {
                objectName: "termsText"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: area.termsText
            }
            BexaLabel {
                objectName: "termsLink"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                color: "#ED008C"
                text: area.linkText
                MouseArea {
                    anchors.fill: parent
                    onClicked: ComponentEvents.raise(area, AppEvent.OPEN_TERMS_CONDITIONS)
                }
            }
        }
    }
    StyleableButton {
        id: placeButton
        objectName: "placeOrderButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: area.width - 30 * area.scaleFactor
        height: 40 * area.scaleFactor
        enabled: area.placeEnabled
        opacity: enabled ? 1 : 0.5
        label: area.placeLabel
        onClicked: {
            if (enabled)
                area.placeTapped()
        }
    }
}
