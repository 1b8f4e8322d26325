import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.FindRep

// Nobody found by the representative's details: the customer's own e-mail address goes with
// them in a second search.
MobileView {
    id: view
    objectName: "findMyRepByCustEmailView"
    screenName: "find_my_rep_cust_email"
    viewPageName: "Find My Rep:FindARepByCustEmail"
    viewSection: "Find My Rep - Find My Rep By Cust Email"
    isBackActive: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property var record: navData && typeof navData === "object" ? navData : ({})
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"


    FindMyRepByCustEmailPM {
        id: pm
    }

    BusListener {
        event: ViewEvent.SHOW_REP_RESULTS
        onReceived: pm.showResults()
    }
    BusListener {
        event: ViewEvent.FIND_A_REP
        onReceived: pm.showNoResult()
    }
    BusListener {
        event: ViewEvent.FIELD_VALIDATION_ERROR
        onReceived: pm.showFieldError()
    }

    HeaderNavigation {
        id: header
        objectName: "custEmailHeader"
        anchors.top: parent.top
        z: 2
        lblViewTitle.text: Texts.find_rep_no_results
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            backButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            width: icon.status === Image.Ready ? icon.implicitWidth : 40 * view.scaleFactor
            Component.onCompleted: isRTL(true)
            onClicked: pm.back()

            BexaLabel {
                anchors.centerIn: parent
                visible: backButton.icon.status !== Image.Ready
                styleName: "text16HelveticaBold"
                text: AppConstants.isRtl ? "\u203A" : "\u2039"
            }
        }
        Loader {
            id: bag
            objectName: "bagIconHolder"
            source: view.bagIconUrl
        }
    }

    BexaFlickable {
        id: scroller
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: content.height + 40 * view.scaleFactor

        Column {
            id: content
            x: 20 * view.scaleFactor
            y: 20 * view.scaleFactor
            width: scroller.width - 40 * view.scaleFactor
            spacing: 12 * view.scaleFactor

            BexaLabel {
                objectName: "notFoundMessage"
                width: parent.width
                styleName: "text14HelveticaBold"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Texts.rfmr_header
            }
            BexaLabel {
                objectName: "explanation"
                width: parent.width
                styleName: "text14HelveticaNormal"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Texts.rfmr_sub_header_alt_search
            }
            MobileFormItem {
                id: emailField
                objectName: "custEmailField"
                width: parent.width
                height: 40 * view.scaleFactor
                prompt: Texts.rfmr_cust_email_label
            }
            BexaLabel {
                objectName: "errorText"
                width: parent.width
                visible: pm.errorText !== ""
                styleName: "text14HelveticaNormal"
                color: "#F30129"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: pm.errorText
            }
            StyleableButton {
                objectName: "continueButton"
                width: parent.width
                height: 44 * view.scaleFactor
                label: Texts.rso_btn_continue
                onClicked: {
                    Qt.inputMethod.hide() /* qmllint disable type */ // Qt.inputMethod is the QInputMethod; Qt 6.4's type data gives it as QObject
                    pm.continueTapped(emailField.txt.text, view.record)
                }
            }
        }
    }
}
