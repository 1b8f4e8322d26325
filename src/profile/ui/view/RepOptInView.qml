import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Profile

// Whether customers may find the representative: the consent text with its privacy link, the
// accept button and, at the foot, the decline link. The application controller opens and
// closes it.
PopOverView {
    id: optIn
    objectName: "repOptInView"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm

    screenName: "opt_in"
    viewPageName: "Launch:RepLaunchOptInLanding"
    viewSection: "Launch"

    RepOptInPresentationModel {
        id: pm
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: Texts.opt_in_header
        showActionButton: false
        onCancelButtonHandler: {
            optIn.close()
            pm.cancelled()
        }
    }

    BexaFlickable {
        anchors.top: header.bottom
        anchors.bottom: declineLink.top
        anchors.topMargin: 20 * optIn.scaleFactor
        anchors.bottomMargin: 10 * optIn.scaleFactor
        x: 20 * optIn.scaleFactor
        width: parent.width - 40 * optIn.scaleFactor
        contentHeight: body.height
        clip: true

        Column {
            id: body
            width: parent.width
            spacing: 20 * optIn.scaleFactor

            BexaLabel {
                objectName: "intro"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: Texts.opt_in_intro
            }
            LinkButton {
                objectName: "privacyLink"
                // Anchored, so that right to left it stands at the right.
                anchors.left: parent.left
                themeColor: "black"
                iconType: "arrow_icon_next"
                label: Texts.opt_in_privacy
                onClicked: pm.onPrivacyStatementHandler()
                Component.onCompleted: isRTL(true)
            }
            StyleableButton {
                objectName: "acceptButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                height: 44 * optIn.scaleFactor
                label: Texts.opt_in_button
                onClicked: pm.doOptIn(1)
            }
        }
    }

    LinkButton {
        id: declineLink
        objectName: "declineLink"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * optIn.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        themeColor: "black"
        label: Texts.opt_in_link
        // The decline sentence is long in most languages: it takes a second line, not an ellipsis.
        labelField.wrapMode: Text.WordWrap
        labelField.maximumLineCount: 2
        onClicked: pm.doOptIn(0)
    }
}
