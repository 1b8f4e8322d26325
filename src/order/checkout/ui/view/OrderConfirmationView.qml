import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Checkout

// The end of the representative's checkout: the order received, its figures, the delivery
// dates and the ship-to address, and the ways on (payment, history, shopping). It fetches
// nothing; its model reads what the submission left.
MobileView {
    id: view
    objectName: "orderConfirmationView"
    screenName: "order_confirmation"
    viewSection: "Orders"
    viewPageName: "Orders:OrderConfirmation"
    isMenuShow: true
    isBackActive: false
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    readonly property var shown: pm.content

    onEntered: {
        view.navData = pm.activate(view.navData)
        view.viewData = pm.pageLoadData
        title.text = view.shown.pageTitle || ""
    }

    OrderConfirmationViewPM {
        id: pm
    }

    Rectangle {
        anchors.fill: parent
        color: "#F1F1F1"
    }

    Item {
        id: header
        objectName: "actionBar"
        width: view.width
        height: 50 * view.scaleFactor

        // The shell makes this its menu button: a tap slides the menu out.
        IconButton {
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.leftMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconMenuButton"
        }
        Text {
            id: title
            objectName: "title"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 18 * view.scaleFactor
        }
        Loader {
            objectName: "bagIconHolder"
            anchors.right: parent.right
            anchors.rightMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            source: view.bagIconUrl
        }
    }

    BexaFlickable {
        objectName: "content"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: view.width
        contentHeight: body.height + 20 * view.scaleFactor
        clip: true

        Column {
            id: body
            objectName: "body"
            x: 15 * view.scaleFactor
            width: view.width - 30 * view.scaleFactor
            topPadding: 10 * view.scaleFactor
            spacing: 8 * view.scaleFactor

            BexaLabel {
                objectName: "titleLine"
                width: parent.width
                visible: text !== ""
                // A long market caption before the number goes on to a second line.
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                styleName: "text16HelveticaBold"
                text: view.shown.title || ""
            }
            BexaLabel {
                objectName: "headerSentence"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: view.shown.header || ""
            }
            Repeater {
                objectName: "totals"
                model: pm.totals
                delegate: TotalLine {}
            }
            BexaLabel {
                objectName: "priceMessage"
                width: parent.width
                visible: text !== ""
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                color: "#F30129"
                text: view.shown.priceMessage || ""
            }
            LineComp {
                width: parent.width
                height: 1
            }
            Column {
                objectName: "deliveryBlock"
                width: parent.width
                visible: view.shown.deliveryShown === true
                spacing: 4 * view.scaleFactor
                BexaLabel {
                    objectName: "deliveryHeading"
                    // As wide as the block and set to its start, so that right to left the
                    // headings and a name in Latin letters stand at the reading edge.
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaBold"
                    text: view.shown.deliveryHeading || ""
                }
                BexaLabel {
                    objectName: "deliveryLine"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.shown.deliveryLine || ""
                }
            }
            BexaLabel {
                objectName: "shipToHeading"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                text: view.shown.shipToHeading || ""
            }
            BexaLabel {
                objectName: "shipToName"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: view.shown.shipToName || ""
            }
            BexaLabel {
                objectName: "shipToAddress"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: view.shown.shipToAddress || ""
            }
            StyleableButton {
                objectName: "makePaymentButton"
                width: parent.width
                height: visible ? 40 * view.scaleFactor : 0
                visible: view.shown.paymentShown === true
                label: view.shown.paymentLabel || ""
                onClicked: pm.makePayment()
            }
            StyleableButton {
                id: historyButton
                objectName: "orderHistoryButton"
                width: parent.width
                height: 40 * view.scaleFactor
                label: view.shown.historyLabel || ""
                onClicked: {
                    enabled = false
                    pm.showOrderHistory()
                }
            }
            LinkButton {
                id: continueLink
                objectName: "continueLink"
                anchors.horizontalCenter: parent.horizontalCenter
                // The page is light grey: the default white label would not show on it.
                themeColor: "black"
                label: view.shown.continueLabel || ""
                onClicked: {
                    enabled = false
                    pm.continueShopping()
                }
            }
        }
    }
}
