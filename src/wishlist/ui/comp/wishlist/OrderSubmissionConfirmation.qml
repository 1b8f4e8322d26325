import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// What a bag screen shows in place of its lines once the bag has been sent: the empty-bag
// picture, the message, the order number when given, the follow-up text, then for a customer the
// failed-items note and the contact bar of the representative, or for a representative the link
// to the ordering site. The variant and the note are fixed when the panel is built (the host
// sets them at creation); the texts follow later settings.
Item {
    id: panel
    objectName: "orderSubmissionConfirmation"

    property string submitSuccessMessage: ""
    property string orderID: ""
    property string followUpMessage: ""
    property string orderSubmitFailedMessage: ""
    property string tolvaLinkText: ""
    property bool isRep: false
    property var repProfileVO: null
    readonly property real scaleFactor: StyleSheet.scaleFactor

    // Taken once, at creation.
    property bool builtAsRep: false
    property bool noteShown: false
    // Without a representative record the customer has nobody to contact: no bar.
    property bool barShown: false
    property var contactEntries: []
    property string contactTitle: ""

    Component.onCompleted: {
        builtAsRep = isRep
        noteShown = !builtAsRep && orderSubmitFailedMessage !== ""
        barShown = !builtAsRep && repProfileVO !== null && repProfileVO !== undefined
        if (!barShown)
            return
        contactEntries = rule.entries(repProfileVO)
        contactTitle = rule.title(repProfileVO)
    }

    // A customer's panel ends just below the contact bar; a host may make it fill its content.
    implicitHeight: column.y + column.height + 20 * scaleFactor

    OrderConfirmationContacts {
        id: rule
    }

    Column {
        id: column
        y: 40 * panel.scaleFactor
        width: panel.width
        spacing: 15 * panel.scaleFactor

        StyleableBitmapImage {
            id: picture
            objectName: "confirmationPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120 * panel.scaleFactor
            height: 120 * panel.scaleFactor
            styleName: "emptyWishlistIcon"
        }

        BexaLabel {
            objectName: "successMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(panel.width - 40 * panel.scaleFactor, 260 * panel.scaleFactor)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text18HelveticaNormal"
            text: panel.submitSuccessMessage
        }

        BexaLabel {
            objectName: "orderIdLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.orderID !== ""
            width: Math.min(panel.width - 40 * panel.scaleFactor, 280 * panel.scaleFactor)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text18HelveticaBold"
            text: panel.orderID
        }

        BexaLabel {
            id: followUp
            objectName: "followUpMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(panel.width - 20 * panel.scaleFactor, 280 * panel.scaleFactor)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            // Upright in right-to-left layouts, as the app's italic styles are there.
            font.italic: !followUp.LayoutMirroring.enabled
            text: panel.followUpMessage
        }

        BexaLabel {
            objectName: "failedItemsNote"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.noteShown
            width: followUp.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            color: "#FF0000"
            text: panel.noteShown ? panel.orderSubmitFailedMessage : ""
        }

        ContactsNavigator {
            objectName: "contactBar"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.barShown
            width: followUp.width
            userActionType: "CusttoRep"
            label: panel.contactTitle
            navigatorData: panel.contactEntries
        }

        LinkButton {
            objectName: "orderingSiteLink"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.builtAsRep
            width: followUp.width
            horizontalAlign: "center"
            themeColor: "bexaPink"
            iconType: "arrow_icon_next"
            label: panel.tolvaLinkText
            Component.onCompleted: isRTL(true)
            onClicked: rule.openLink(panel.tolvaLinkText)
        }
    }
}
