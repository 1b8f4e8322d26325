import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The body of an appointment step screen: header, step counter, the step's form in a scroll
// area, the global error line, Back, Cancel on step 1, and Continue or Submit.
Item {
    id: page
    objectName: "appointmentStepPage"

    required property var presentationModel
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias form: stepForm

    Component.onCompleted: presentationModel.form = stepForm.engine

    Connections {
        target: page.presentationModel
        function onScrollToGlobalError() {
            content.contentY = Math.max(0, errorLine.y + texts.y - content.height / 2)
        }
    }

    BexaFlickable {
        id: content
        anchors.fill: parent
        // The scroll area ends above the soft keyboard.
        anchors.bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0 /* qmllint disable type */ // Qt.inputMethod is a QInputMethod; Qt 6.4 types it as QObject
        contentHeight: texts.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: texts
            x: 20 * page.scaleFactor
            width: content.width - 40 * page.scaleFactor
            topPadding: 20 * page.scaleFactor
            bottomPadding: 20 * page.scaleFactor
            spacing: 15 * page.scaleFactor

            Item {
                width: parent.width
                height: backButton.height

                IconButton {
                    id: backButton
                    objectName: "backButton"
                    styleName: "backButton"
                    anchors.left: parent.left
                    Component.onCompleted: isRTL(true)
                    onClicked: {
                        page.forceActiveFocus()
                        page.presentationModel.back()
                    }
                }

                BexaLabel {
                    id: cancelButton
                    objectName: "cancelButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: page.presentationModel.cancelVisible
                    styleName: "text16HelveticaNormal"
                    text: page.presentationModel.cancelLabel

                    TapHandler {
                        onTapped: page.presentationModel.cancel()
                    }
                }
            }

            BexaLabel {
                objectName: "headerLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text23HelveticaBold"
                text: page.presentationModel.header
            }

            BexaLabel {
                objectName: "stepCounter"
                width: parent.width
                visible: text.length > 0
                textFormat: Text.PlainText
                styleName: "text16HelveticaNormal"
                text: page.presentationModel.stepCounter
            }

            MobileForm {
                id: stepForm
                objectName: "stepForm"
                width: parent.width
                onFormCreationComplete: page.presentationModel.formCreated()
            }

            BexaLabel {
                id: errorLine
                objectName: "globalError"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                visible: page.presentationModel.globalErrorVisible
                styleName: "text12HelveticaNormal"
                color: "#d0021b"
                text: page.presentationModel.globalError
            }

            StyleableButton {
                objectName: "continueButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !page.presentationModel.submitVisible
                label: page.presentationModel.continueLabel
                onClicked: page.presentationModel.proceed()
            }

            StyleableButton {
                objectName: "submitButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.presentationModel.submitVisible
                label: page.presentationModel.submitLabel
                onClicked: page.presentationModel.proceed()
            }
        }
    }
}
