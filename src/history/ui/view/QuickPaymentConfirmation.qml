import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.History

// The end of a quick payment: the paid amount; left through the menu.
MobileView {
    id: view
    objectName: "quickPaymentConfirmation"
    screenName: "quik_payment_confirmation"
    viewSection: "Quick Pay"
    viewPageName: "Quick Pay:confirmation"
    isMenuShow: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property string paidText: navData && navData.totalAmt !== undefined
                                       ? navData.totalAmt.text : ""

    Component.onCompleted: {
        view.viewData = view.pageData()
        Bus.raise(GlobalEvents.UPDATE_MENU_INDEX, -1)
    }

    // The paid amount and the chosen option go with the page load, for the payment's analytics.
    function pageData() {
        const data = {}
        if (navData && navData.totalAmt !== undefined)
            data.totalAmt = navData.totalAmt.value
        if (navData && navData.quickPayMethod !== undefined)
            data.quickPayMethod = navData.quickPayMethod
        return data
    }

    HeaderNavigation {
        id: header
        objectName: "confirmationHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.qpe_enrollment_view_page_title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            bagIcon.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }

        Loader {
            id: bagIcon
            objectName: "bagIconHolder"
            source: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
        }
    }

    Column {
        anchors.top: header.bottom
        anchors.topMargin: 40 * view.scaleFactor
        x: 20 * view.scaleFactor
        width: parent.width - 40 * view.scaleFactor
        spacing: 20 * view.scaleFactor

        StyleableBitmapImage {
            anchors.horizontalCenter: parent.horizontalCenter
            styleName: "paymentConfirmationIcon"
        }
        BexaLabel {
            objectName: "confirmationMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            textFormat: Text.PlainText
            styleName: "text16HelveticaNormal"
            text: Texts.qpe_confirmation_view_page_body.replace("{totAmt}", view.paidText)
        }
    }
}
