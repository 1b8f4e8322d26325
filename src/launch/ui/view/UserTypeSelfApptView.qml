import QtQuick
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Launch

// The self-appointment landing, in place of the user-type screen where the market asks for it:
// shop the brochure (through the user-type screen), sign in as a representative, or become one.
MobileView {
    id: landingView
    objectName: "userTypeSelfApptView"
    screenName: "selfAppt"
    viewPageName: "Launch:SelectUserTypeSelfAppt"
    viewSection: "Launch"
    actionBarVisible: false
    isBackActive: pm.backActive

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm

    UserTypePresentationModel {
        id: pm
    }

    UserTypeNavigation {
        model: pm
    }

    IconButton {
        objectName: "backButton"
        // From the leading edge: mirrored with the app in right-to-left markets.
        anchors.left: parent.left
        anchors.leftMargin: 1 * landingView.scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 11 * landingView.scaleFactor
        styleName: "iconBackWhiteButton"
        visible: pm.backActive
        Component.onCompleted: isRTL(true)
        onClicked: pm.landingBack()
    }

    Column {
        objectName: "choices"
        anchors.centerIn: parent
        spacing: 20 * landingView.scaleFactor

        CircleButton {
            objectName: "shopBrochureCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            type: "big"
            maxLines: 3
            label: Texts.global_button_shop_broch
            onClicked: pm.shopBrochure()
        }

        CircleButton {
            objectName: "repLoginCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            type: "big"
            maxLines: 3
            label: Texts.global_button_login
            onClicked: pm.landingRepLogin()
        }

        LinkButton {
            objectName: "selfApptLink"
            anchors.horizontalCenter: parent.horizontalCenter
            themeColor: "black"
            iconType: "arrow_icon_next"
            label: Texts.global_button_self_appt
            Component.onCompleted: isRTL(true)
            onClicked: pm.becomeRep()
        }
    }
}
