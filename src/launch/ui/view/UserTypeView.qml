import QtQuick
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Launch

// The user-type screen of a first run: a new customer looks for a representative, an existing
// customer finds theirs, a representative signs in, a visitor just browses. Which controls show
// is the market settings' choice (see UserTypePresentationModel); none is ever disabled.
MobileView {
    id: userTypeView
    objectName: "userTypeView"
    screenName: "user"
    viewPageName: "Launch:SelectUserType"
    viewSection: "Launch"
    actionBarVisible: false
    isBackActive: pm.backActive

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool isComingFromSelfAppt: !!navData && navData.isComingFromSelfAppt === true
    readonly property alias presentationModel: pm

    UserTypePresentationModel {
        id: pm
    }

    UserTypeNavigation {
        model: pm
    }

    IconButton {
        id: backButton
        objectName: "backButton"
        // From the leading edge: mirrored with the app in right-to-left markets.
        anchors.left: parent.left
        anchors.leftMargin: 1 * userTypeView.scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 11 * userTypeView.scaleFactor
        styleName: "iconBackWhiteButton"
        visible: pm.backActive
        Component.onCompleted: isRTL(true)
        onClicked: pm.userTypeBack(userTypeView.isComingFromSelfAppt)
    }

    Column {
        objectName: "choices"
        anchors.centerIn: parent
        spacing: 20 * userTypeView.scaleFactor

        CircleButton {
            objectName: "firstCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            type: "big"
            maxLines: 3
            label: pm.repMode ? Texts.global_button_login : Texts.user_button_new_customer
            onClicked: pm.repMode ? pm.doRepLogin() : pm.findARep()
        }

        CircleButton {
            objectName: "secondCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            type: "big"
            maxLines: 3
            label: pm.repMode ? Texts.global_button_continue : Texts.user_button_existing_customer
            onClicked: pm.repMode ? pm.skipRepLogin() : pm.findMyRep()
        }

        LinkButton {
            id: continueLink
            objectName: "continueLink"
            anchors.horizontalCenter: parent.horizontalCenter
            themeColor: "black"
            iconType: "arrow_icon_next"
            // The link draws its own arrow: a chevron the text ends with would show twice.
            label: Texts.global_button_continue.replace(/\s*>\s*(\]?)\s*$/, "$1")
            visible: pm.continueLinkShown
            Component.onCompleted: isRTL(true)
            onClicked: pm.skipRepLogin()
        }
    }

    FooterButton {
        objectName: "footerButton"
        anchors.bottom: parent.bottom
        label: Texts.global_button_login
        labelStyleName: "text16HelveticaNormal"
        visible: pm.footerShown
        onClicked: pm.doRepLogin()
    }
}
