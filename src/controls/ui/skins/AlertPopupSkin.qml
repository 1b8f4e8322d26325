import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The look of the standard alert: the whole app dimmed, and near the top a card with the
// optional close icon at its top corner on the end side, the title line, a black dashed rule,
// the message (scrolling when long), the main button and, when asked for, the second button.
// A tap outside the card reaches the alert (which closes unless modal); inside it does nothing.
Item {
    id: skin

    required property AlertPopup alert
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real cardHeight: (skin.alert.showAuxButton ? 290 : 210) * scaleFactor

    anchors.fill: parent

    Rectangle {
        objectName: "dim"
        anchors.fill: parent
        color: {
            void StyleSheet.revision
            return StyleSheet.color("alertPopup", "overlayColor", "#000000")
        }
        opacity: StyleSheet.number("alertPopup", "overlayAlpha", 0.5)
    }

    MouseArea {
        objectName: "outside"
        anchors.fill: parent
        onClicked: skin.alert.tapOutside()
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.top: parent.top
        anchors.topMargin: 60 * skin.scaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * skin.scaleFactor
        anchors.rightMargin: 20 * skin.scaleFactor
        height: skin.cardHeight
        color: {
            void StyleSheet.revision
            const fill = StyleSheet.color("alertPopup", "bgColor", "#FFFFFF")
            return Qt.rgba(fill.r, fill.g, fill.b, StyleSheet.number("alertPopup", "bgAlpha", 1))
        }

        // Taps on the card stay on the card.
        MouseArea {
            anchors.fill: parent
        }

        BexaLabel {
            id: title
            objectName: "title"
            anchors.top: parent.top
            anchors.topMargin: 15 * skin.scaleFactor
            anchors.left: parent.left
            anchors.right: closeButton.visible ? closeButton.left : parent.right
            anchors.leftMargin: 20 * skin.scaleFactor
            anchors.rightMargin: closeButton.visible ? 0 : 20 * skin.scaleFactor
            // An empty title keeps its line.
            height: titleMetrics.height
            styleName: "text16HelveticaNormal"
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            text: skin.alert.title

            FontMetrics {
                id: titleMetrics
                font: title.font
            }
        }

        IconButton {
            id: closeButton
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 4 * skin.scaleFactor
            styleName: "iconCloseButton"
            visible: skin.alert.showCloseButton
            onClicked: skin.alert.pressCloseButton()
        }

        DashedLine {
            id: rule
            objectName: "rule"
            anchors.top: title.bottom
            anchors.topMargin: 10 * skin.scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 20 * skin.scaleFactor
            xTo: card.width - 40 * skin.scaleFactor
            dashes: [2 * skin.scaleFactor, 2 * skin.scaleFactor]
            color: "#000000"
        }

        BexaFlickable {
            id: messageArea
            objectName: "messageArea"
            anchors.top: rule.bottom
            anchors.bottom: buttons.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20 * skin.scaleFactor
            anchors.rightMargin: 20 * skin.scaleFactor
            anchors.bottomMargin: 10 * skin.scaleFactor
            clip: true
            contentWidth: width
            contentHeight: message.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            BexaLabel {
                id: message
                objectName: "message"
                width: messageArea.width
                styleName: "text12HelveticaNormal"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                text: skin.alert.message
            }
        }

        Column {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * skin.scaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20 * skin.scaleFactor
            anchors.rightMargin: 20 * skin.scaleFactor
            spacing: 10 * skin.scaleFactor

            StyleableButton {
                objectName: "mainButton"
                width: parent.width
                height: 40 * skin.scaleFactor
                label: skin.alert.alertButtonText
                onClicked: skin.alert.pressButton()
            }

            StyleableButton {
                objectName: "auxButton"
                width: parent.width
                height: 40 * skin.scaleFactor
                visible: skin.alert.showAuxButton
                styleName: "greyStylableButton"
                label: skin.alert.alertAuxButtonText
                onClicked: skin.alert.pressAuxButton()
            }
        }
    }
}
