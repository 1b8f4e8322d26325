import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The body of an appointment result screen: the outcome's header (plain text), its formatted
// body, and the back and Home controls its outcome offers.
Item {
    id: page
    objectName: "appointmentResultPage"

    required property var presentationModel
    readonly property real scaleFactor: StyleSheet.scaleFactor

    BexaFlickable {
        id: content
        anchors.fill: parent
        anchors.bottomMargin: homeButton.height + 40 * page.scaleFactor
        contentHeight: texts.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: texts
            x: 20 * page.scaleFactor
            width: content.width - 40 * page.scaleFactor
            topPadding: 20 * page.scaleFactor
            spacing: 20 * page.scaleFactor

            IconButton {
                id: backButton
                objectName: "backButton"
                styleName: "backButton"
                // The leading edge: the right one in right-to-left markets.
                anchors.left: parent.left
                visible: page.presentationModel.backVisible
                // The arrow points to the leading edge, so it turns with right-to-left text.
                Component.onCompleted: isRTL(true)
                onClicked: page.presentationModel.back()
            }

            BexaLabel {
                id: headerLabel
                objectName: "headerLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text23HelveticaBold"
                text: page.presentationModel.header
            }

            BexaRichText {
                id: richText
                objectName: "richText"
                width: parent.width
                styleName: "text16HelveticaNormal"
                html: page.presentationModel.body
            }
        }
    }

    StyleableButton {
        id: homeButton
        objectName: "homeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * page.scaleFactor
        visible: page.presentationModel.homeVisible
        label: page.presentationModel.homeLabel
        onClicked: page.presentationModel.home()
    }
}
