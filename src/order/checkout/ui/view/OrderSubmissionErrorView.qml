pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Checkout

// Shown when a submission is refused for lines out of stock: the message, the instruction,
// the orders of a refused multiple selection and the way to the saved orders. No back: the
// device key does not pop it.
MobileView {
    id: view
    objectName: "orderSubmissionErrorView"
    isMenuShow: true
    isBackActive: false
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: rule
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    readonly property string message: view.navData && view.navData.message ? String(view.navData.message) : ""

    onEntered: title.text = Texts.msol_ord_out_of_stock_error_title

    OrderSubmissionErrorRule {
        id: rule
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
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: body
            objectName: "body"
            width: parent.width
            topPadding: 20 * view.scaleFactor
            spacing: 12 * view.scaleFactor

            StyleableBitmapImage {
                objectName: "errorIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 60 * view.scaleFactor
                height: width
                styleName: "paymentConfirmationIcon"
            }
            BexaLabel {
                objectName: "errorText"
                x: 15 * view.scaleFactor
                width: parent.width - 30 * view.scaleFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                text: view.message
            }
            BexaLabel {
                objectName: "instruction"
                x: 15 * view.scaleFactor
                width: parent.width - 30 * view.scaleFactor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: Texts.msol_ord_out_of_stock_body
            }
            LineComp {
                width: parent.width
                height: 1
            }
            Repeater {
                objectName: "orderBlocks"
                model: rule.orderBlocks
                delegate: Column {
                    required property var modelData
                    objectName: "orderBlock"
                    width: body.width
                    spacing: 4 * view.scaleFactor
                    BexaLabel {
                        objectName: "customerName"
                        x: 15 * view.scaleFactor
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaBold"
                        text: parent.modelData.name
                    }
                    BexaLabel {
                        objectName: "campaignLine"
                        x: 15 * view.scaleFactor
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaNormal"
                        text: parent.modelData.campaign
                    }
                    LineComp {
                        width: parent.width
                        height: 1
                    }
                }
            }
            StyleableButton {
                objectName: "backToMyOrdersButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: view.width - 30 * view.scaleFactor
                height: 40 * view.scaleFactor
                label: Texts.msol_ord_back_to_order_btn_text
                onClicked: rule.backToMyOrders()
            }
        }
    }
}
