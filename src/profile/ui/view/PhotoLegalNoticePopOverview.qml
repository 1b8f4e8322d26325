import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The terms under which a profile photo is kept and shown: agree closes the notice and tells
// the app (ViewEvent "profile_photo_legal_notice_agree"); cancel only closes it.
PopOverView {
    id: notice
    objectName: "photoLegalNoticePopOverview"

    readonly property real scaleFactor: StyleSheet.scaleFactor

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

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: buttons.top
        anchors.margins: 14 * notice.scaleFactor
        width: parent.width - 28 * notice.scaleFactor
        x: 14 * notice.scaleFactor
        clip: true
        contentHeight: body.implicitHeight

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

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14 * notice.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10 * notice.scaleFactor

        StyleableButton {
            objectName: "agreeButton"
            width: notice.width / 2 - 20 * notice.scaleFactor
            height: 44 * notice.scaleFactor
            label: Texts.mdpl_profile_pic_btn_agree
            onClicked: notice.agree()
        }
        StyleableButton {
            objectName: "cancelButton"
            width: notice.width / 2 - 20 * notice.scaleFactor
            height: 44 * notice.scaleFactor
            label: Texts.mdpl_profile_pic_btn_cancel
            onClicked: notice.close()
        }
    }
}
