import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Launch

// The outage notice over whatever screen is up: title, message and redirect text, and the way
// out the notice allows (its presentation model decides). The message and the redirect text
// come as HTML and are the only rich text here; the title is plain.
PopOverView {
    id: view
    objectName: "outageErrorView"
    screenName: "outage_error_view"
    viewPageName: "Outage Error Page"
    viewSection: "Orders"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm

    OutageErrorPresentationModel {
        id: pm
        onCloseRequested: {
            view.isOpen = false
            view.close()
        }
    }

    Image {
        objectName: "backgroundImage"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        source: StyleSheet.image("applicationBackground")
    }

    BexaFlickable {
        id: content
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: btnGrp.top
        anchors.bottomMargin: 20 * view.scaleFactor
        contentHeight: texts.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: texts
            x: 20 * view.scaleFactor
            width: content.width - 40 * view.scaleFactor
            topPadding: 40 * view.scaleFactor
            spacing: 20 * view.scaleFactor

            BexaLabel {
                id: txtMessage
                objectName: "txtMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                styleName: "text23HelveticaBold"
                text: pm.title
            }

            BexaRichText {
                id: txtInstruction
                objectName: "txtInstruction"
                width: parent.width
                horizontalAlignment: TextEdit.AlignHCenter
                styleName: "text16HelveticaNormal"
                html: pm.message
            }

            BexaRichText {
                id: redirectText
                objectName: "redirectText"
                width: parent.width
                horizontalAlignment: TextEdit.AlignHCenter
                styleName: "text14HelveticaNormal"
                visible: html !== ""
                html: pm.redirectText
            }
        }
    }

    Item {
        id: btnGrp
        objectName: "btnGrp"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: separator.top
        anchors.bottomMargin: 20 * view.scaleFactor
        // Read from the presentation model: a child's visible reports false while the closed
        // screen is hidden, and a binding on it would never see the buttons again.
        height: pm.continueVisible ? continueBtn.y + continueBtn.height : pairRow.height

        Row {
            id: pairRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60 * view.scaleFactor
            visible: pm.retryVisible || pm.closeVisible

            StyleableButton {
                id: retryBtn
                objectName: "retryBtn"
                visible: pm.retryVisible
                label: pm.retryLabel
                onClicked: pm.retryPressed()
            }

            StyleableButton {
                id: closeBtn
                objectName: "closeBtn"
                visible: pm.closeVisible
                label: pm.closeLabel
                onClicked: pm.closeApp()
            }
        }

        StyleableButton {
            id: continueBtn
            objectName: "continueBtn"
            visible: pm.continueVisible
            x: (pm.continueAlone ? 20 : 30) * view.scaleFactor
            y: pm.retryVisible || pm.closeVisible ? pairRow.height + 20 * view.scaleFactor : 0
            width: pm.continueAlone ? btnGrp.width - 40 * view.scaleFactor : implicitWidth
            label: pm.continueLabel
            onClicked: pm.continuePressed()
        }
    }

    Rectangle {
        id: separator
        objectName: "separator"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomImage.top
        anchors.bottomMargin: 20 * view.scaleFactor
        height: Math.max(1, view.scaleFactor)
        color: "#D5D5D5"
    }

    Image {
        id: bottomImage
        objectName: "bottomImage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30 * view.scaleFactor
        width: StyleSheet.number("launchSplash", "logoWidth", 152) * view.scaleFactor
        height: StyleSheet.number("launchSplash", "logoHeight", 28) * view.scaleFactor
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        source: StyleSheet.image("launchSplash")
    }
}
