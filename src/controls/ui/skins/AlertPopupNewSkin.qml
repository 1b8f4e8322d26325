import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The look of the built alert: the whole app dimmed with black at half opacity, and a white
// card of the caller's size with rounded corners, centred (or 10 units below the top once it
// has an input box). Its elements stack from 25 units below the card's top, gap 10, side
// margins 20, in the order added; the close icon sits at the card's top corner on the end side.
// Taps outside the card do nothing.
Item {
    id: skin

    required property AlertPopupNew alert
    readonly property real scaleFactor: StyleSheet.scaleFactor

    anchors.fill: parent

    Rectangle {
        objectName: "dim"
        anchors.fill: parent
        color: "#000000"
        opacity: 0.5
    }

    MouseArea {
        objectName: "outside"
        anchors.fill: parent
    }

    Rectangle {
        id: card
        objectName: "card"
        width: skin.alert.popupWidth * skin.scaleFactor
        height: skin.alert.popupHeight * skin.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        y: skin.alert.inputBoxAdded ? 10 * skin.scaleFactor : (skin.height - height) / 2
        radius: 4 * skin.scaleFactor
        color: "#FFFFFF"

        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: stack
            objectName: "stack"
            y: 25 * skin.scaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20 * skin.scaleFactor
            anchors.rightMargin: 20 * skin.scaleFactor
            spacing: 10 * skin.scaleFactor

            Repeater {
                model: skin.alert.elements /* qmllint disable type */ // a list of AlertElement objects; Qt 6.4's tools can't name QList<QObject*>

                // The rows reach this file's ids. ComponentBehavior: Bound would say so, but
                // Qt 6.4's Loader refuses bound components, and each row loads one below.
                // qmllint disable unqualified
                delegate: Loader {
                    required property AlertElement modelData

                    width: stack.width
                    sourceComponent: {
                        switch (modelData.kind) {
                        case AlertElement.Title: return titleRow
                        case AlertElement.TitleUnderLine: return underLine
                        case AlertElement.ErrorMessage: return errorLine
                        case AlertElement.Message: return messageArea
                        case AlertElement.Label: return labelRow
                        case AlertElement.InputBox: return inputBox
                        case AlertElement.LinkButton: return linkButton
                        case AlertElement.ActionButton: return actionButton
                        }
                        return null
                    }
                    onLoaded: item.element = modelData
                }
                // qmllint enable unqualified
            }
        }

        IconButton {
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 4 * skin.scaleFactor
            visible: skin.alert.closeIcon !== null
            styleName: skin.alert.closeIcon ? skin.alert.closeIcon.styleName : ""
            onClicked: skin.alert.closeIcon.tap()
        }
    }

    // The rows the elements' Loaders make: they reach this file's ids (see above).
    // qmllint disable unqualified
    Component {
        id: titleRow
        BexaLabel {
            property AlertElement element
            objectName: "title"
            styleName: element ? element.styleName : ""
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            text: element ? element.text : ""
        }
    }

    Component {
        id: underLine
        Item {
            id: ruleRow
            property AlertElement element
            objectName: "rule"
            height: line.height
            DashedLine {
                id: line
                xTo: ruleRow.width
                dashes: [2 * skin.scaleFactor, 2 * skin.scaleFactor]
                color: ruleRow.element ? ruleRow.element.color : "#000000"
            }
        }
    }

    Component {
        id: errorLine
        BexaLabel {
            property AlertElement element
            objectName: "errorMessage"
            visible: element ? element.visible : false
            styleName: element ? element.styleName : ""
            color: "#FF0000"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            text: element ? element.text : ""
        }
    }

    Component {
        id: messageArea
        BexaFlickable {
            id: area
            property AlertElement element
            objectName: "messageArea"
            height: 45 * skin.scaleFactor
            width: card.width - 40 * skin.scaleFactor
            clip: true
            contentWidth: width
            contentHeight: messageText.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            BexaLabel {
                id: messageText
                objectName: "message"
                width: parent.width
                styleName: area.element ? area.element.styleName : ""
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                text: area.element ? area.element.text : ""
            }
        }
    }

    Component {
        id: labelRow
        BexaLabel {
            property AlertElement element
            objectName: "label"
            styleName: element ? element.styleName : ""
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            text: element ? element.text : ""
        }
    }

    // The form item's text field with its prompt, password mask and limit, drawn here: the form
    // items are built on these controls, so the controls cannot use them.
    Component {
        id: inputBox
        Rectangle {
            id: box
            property AlertElement element
            objectName: "inputBox"
            height: 36 * skin.scaleFactor
            radius: 3 * skin.scaleFactor
            border.color: "#C6C6C6"
            border.width: 1
            color: "#FFFFFF"

            TextInput {
                id: field
                objectName: "field"
                anchors.fill: parent
                anchors.leftMargin: 8 * skin.scaleFactor
                anchors.rightMargin: 8 * skin.scaleFactor
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font: StyleSheet.font("text14HelveticaNormal")
                echoMode: box.element && box.element.displayPassword ? TextInput.Password : TextInput.Normal
                maximumLength: box.element && box.element.maxChar > 0 ? box.element.maxChar : 32767
                text: box.element ? box.element.text : ""
                onTextEdited: box.element.text = text
                onActiveFocusChanged: {
                    if (!activeFocus && box.element)
                        box.element.focusOut()
                }
            }

            BexaLabel {
                objectName: "prompt"
                anchors.fill: field
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                styleName: "text14HelveticaNormal"
                color: "#9B9B9B"
                visible: field.text === ""
                text: box.element ? box.element.prompt : ""
            }
        }
    }

    Component {
        id: linkButton
        Item {
            id: linkRow
            property AlertElement element
            objectName: "linkButton"
            height: link.implicitHeight
            LinkButton {
                id: link
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: linkRow.element && linkRow.element.centered ? 0 : 20 * skin.scaleFactor
                horizontalAlign: linkRow.element && linkRow.element.centered ? "center" : "left"
                themeColor: linkRow.element ? linkRow.element.themeColor : "black"
                iconType: linkRow.element ? linkRow.element.iconType : ""
                label: linkRow.element ? linkRow.element.text : ""
                Component.onCompleted: isRTL(true)
                onClicked: linkRow.element.tap()
            }
        }
    }

    Component {
        id: actionButton
        StyleableButton {
            property AlertElement element
            objectName: "actionButton"
            height: 40 * skin.scaleFactor
            styleName: element ? element.styleName : ""
            label: element ? element.text : ""
            onClicked: element.tap()
        }
    }
    // qmllint enable unqualified
}
