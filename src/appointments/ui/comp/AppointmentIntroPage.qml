import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The body of an appointment intro page: back, header, the market's picture at full width,
// the formatted body and Continue.
Item {
    id: page
    objectName: "appointmentIntroPage"

    required property var presentationModel
    readonly property real scaleFactor: StyleSheet.scaleFactor

    BexaFlickable {
        id: content
        anchors.fill: parent
        anchors.bottomMargin: continueButton.height + 40 * page.scaleFactor
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: content.width
            topPadding: 20 * page.scaleFactor
            spacing: 20 * page.scaleFactor

            IconButton {
                id: backButton
                objectName: "backButton"
                styleName: "backButton"
                // Anchored, so that right to left it stands at the right.
                anchors.left: parent.left
                anchors.leftMargin: 20 * page.scaleFactor
                Component.onCompleted: isRTL(true)
                onClicked: page.presentationModel.back()
            }

            BexaLabel {
                objectName: "headerLabel"
                x: 20 * page.scaleFactor
                width: parent.width - 40 * page.scaleFactor
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text23HelveticaBold"
                text: page.presentationModel.header
            }

            Item {
                id: imageArea
                objectName: "imageArea"
                // The setting is read once, when the page is made.
                readonly property string address: page.presentationModel.imageSource
                width: AppConstants.appWidth
                visible: address.length > 0 && contentImage.status !== CachedImage.Error
                height: !visible ? 0
                        : contentImage.status === CachedImage.Ready
                          ? contentImage.sourceHeight * AppConstants.appWidth / contentImage.sourceWidth
                          : 200 * page.scaleFactor

                CachedImage {
                    id: contentImage
                    objectName: "contentImage"
                    anchors.fill: parent
                    source: imageArea.address
                }

                BexaLoader {
                    objectName: "imageSpinner"
                    anchors.centerIn: parent
                    scale: 0.5
                    visible: contentImage.status === CachedImage.Loading
                    running: visible
                }
            }

            BexaRichText {
                objectName: "richText"
                x: 20 * page.scaleFactor
                width: parent.width - 40 * page.scaleFactor
                styleName: "text16HelveticaNormal"
                html: page.presentationModel.body
            }
        }
    }

    StyleableButton {
        id: continueButton
        objectName: "continueButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * page.scaleFactor
        label: page.presentationModel.continueLabel
        onClicked: page.presentationModel.continueToForm()
    }
}
