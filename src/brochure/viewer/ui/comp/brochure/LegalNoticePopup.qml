import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// The legal notice of the selected brochure in the app's pop-over frame: a heading, the notice
// as plain text and the privacy link between two rules, in one scrolling column, with a close
// image that stays at the top right corner. The creator calls createUserInterface(), then
// open(). In a right-to-left language the texts stand at the right, the close image keeps
// its corner.
PopOverView {
    id: popup
    objectName: "legalNoticePopup"
    viewPageName: "Legal Notice for Brochure"
    viewSection: "Brochures"

    property bool created: false
    readonly property alias presentationModel: pm
    readonly property real s: StyleSheet.scaleFactor
    readonly property int textAlignment: AppConstants.isRtl ? Text.AlignRight : Text.AlignLeft

    // The close image stays at the top right and the texts take their side from the language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    function createUserInterface() {
        created = true
    }

    function destroyPopup() {
        created = false
    }

    onTearDown: destroyPopup()

    LegalNoticePopupPM {
        id: pm
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    BexaFlickable {
        id: scroller
        objectName: "legalScroller"
        visible: popup.created
        x: 16 * popup.s
        y: 16 * popup.s
        width: popup.width - 32 * popup.s
        height: popup.height - 16 * popup.s
        contentWidth: width
        contentHeight: column.height + 16 * popup.s
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: column
            width: scroller.width
            spacing: 20 * popup.s

            BexaLabel {
                objectName: "legalHeading"
                // Short of the full width, so the heading never runs under the close image.
                width: column.width - 40 * popup.s
                horizontalAlignment: popup.textAlignment
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                styleName: "text16HelveticaBold"
                text: Texts.legal_notice_header
            }

            BexaLabel {
                objectName: "legalNoticeText"
                width: column.width
                horizontalAlignment: popup.textAlignment
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: pm.legalNotice
            }

            Column {
                width: column.width
                spacing: 10 * popup.s

                Rectangle {
                    width: parent.width
                    height: 1 * popup.s
                    color: "#D5D5D5"
                }

                LinkButton {
                    objectName: "privacyLink"
                    themeColor: "bexaPink"
                    label: Texts.global_privacy
                    onClicked: pm.openPrivacyStatements()
                }

                Rectangle {
                    width: parent.width
                    height: 1 * popup.s
                    color: "#D5D5D5"
                }
            }
        }
    }

    Image {
        objectName: "legalCloseImage"
        visible: popup.created
        anchors.top: parent.top
        anchors.topMargin: 16 * popup.s
        anchors.right: parent.right
        anchors.rightMargin: 16 * popup.s
        width: 30 * popup.s
        height: 30 * popup.s
        source: StyleSheet.image("legalNoticeCloseImage")

        MouseArea {
            anchors.fill: parent
            onPressed: popup.close()
        }
    }
}
