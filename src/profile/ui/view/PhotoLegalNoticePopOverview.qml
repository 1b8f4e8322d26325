import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The terms under which a profile photo is kept and shown, agreed to before every capture:
// agree starts the closing slide and at once tells the app (ViewEvent
// "profile_photo_legal_notice_agree"); both cancels only close the notice.
PopOverView {
    id: notice
    objectName: "photoLegalNoticePopOverview"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real buttonHeight: 44 * scaleFactor

    function agree() {
        close()
        Bus.raise(ViewEvent.PROFILE_PHOTO_LEGAL_NOTICE_AGREE)
    }

    screenName: "photo_legal_notice"
    viewPageName: "Profile Photo:Legal Privacy Notice"
    viewSection: "RepSocialProfile"

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: Texts.mdpl_profile_pic_page_title
        showActionButton: false
        onCancelButtonHandler: notice.close()
    }

    BexaFlickable {
        objectName: "bodyScroller"
        x: 15 * notice.scaleFactor
        y: 48 * notice.scaleFactor + 15 * notice.scaleFactor
        width: parent.width - 30 * notice.scaleFactor
        height: parent.height - y - 110 * notice.scaleFactor
        clip: true
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        BexaLabel {
            id: body
            objectName: "body"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: Texts.mdpl_profile_pic_body
        }
    }

    StyleableButton {
        objectName: "agreeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 60 * notice.scaleFactor - height
        width: parent.width - 30 * notice.scaleFactor
        height: notice.buttonHeight
        label: Texts.mdpl_profile_pic_btn_agree
        onClicked: notice.agree()
    }
    StyleableButton {
        objectName: "cancelButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 10 * notice.scaleFactor - height
        width: parent.width - 30 * notice.scaleFactor
        height: notice.buttonHeight
        styleName: "greyStylableButton"
        label: Texts.mdpl_profile_pic_btn_cancel
        onClicked: notice.close()
    }
}
