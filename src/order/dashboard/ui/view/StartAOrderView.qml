import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Dashboard

// The campaign and order type of a new order, and in some markets its delivery date. Continue
// opens the existing order of that campaign and type, or the brochure list at that campaign.
// The choices and their rules live in the screen's model.
MobileView {
    id: view
    objectName: "startAOrderView"
    screenName: "start_order"
    viewSection: "Orders"
    viewPageName: "Orders:StartOrder"
    isBackActive: true
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"

    Component.onCompleted: pm.fill()

    StartAOrderViewPM {
        id: pm
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Item {
        id: header
        objectName: "actionBar"
        width: view.width
        height: 50 * view.scaleFactor

        IconButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onDownChanged: if (down) pm.back()
        }
        Text {
            objectName: "title"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 18 * view.scaleFactor
            text: Texts.rso_header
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
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: view.width
        contentHeight: column.height + 40 * view.scaleFactor
        clip: true

        Column {
            id: column
            x: 15 * view.scaleFactor
            y: 15 * view.scaleFactor
            width: parent.width - 30 * view.scaleFactor
            spacing: 12 * view.scaleFactor

            BexaLabel {
                objectName: "intro"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: Texts.rso_body
            }
            MobileDropdown {
                objectName: "campaignList"
                width: parent.width
                prompt: Texts.rso_cmpgn_num_label
                labelField: "cmpnumberyear"
                dataProvider: pm.campaigns
                selectedIndex: pm.campaignIndex
                onItemSelected: (index, item) => pm.pickCampaign(index)
            }
            MobileDropdown {
                objectName: "orderTypeList"
                width: parent.width
                visible: pm.orderTypesShown
                height: visible ? implicitHeight : 0
                prompt: Texts.rso_order_type_label
                labelField: "label"
                dataProvider: pm.orderTypes
                selectedIndex: pm.orderTypeIndex
                onItemSelected: (index, item) => pm.pickOrderType(index)
            }
            Column {
                objectName: "deliveryDateGroup"
                width: parent.width
                visible: pm.deliveryDatesShown
                spacing: 6 * view.scaleFactor
                MobileDropdown {
                    objectName: "deliveryDateList"
                    width: parent.width
                    prompt: ""
                    labelField: "label"
                    dataProvider: pm.deliveryDates
                    selectedIndex: pm.deliveryDateIndex
                    onItemSelected: (index, item) => pm.pickDeliveryDate(index)
                }
                BexaLabel {
                    objectName: "deadlineText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaNormal"
                    text: pm.deadlineText
                }
            }
            Column {
                objectName: "deliveryInfoGroup"
                width: parent.width
                visible: pm.deliveryInfoShown
                BexaLabel {
                    objectName: "deliveryText"
                    width: parent.width
                    visible: text !== ""
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaNormal"
                    text: pm.deliveryText
                }
                BexaLabel {
                    objectName: "chargeText"
                    width: parent.width
                    visible: text !== ""
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text12HelveticaNormal"
                    text: pm.chargeText
                }
            }
            StyleableButton {
                objectName: "continueButton"
                width: parent.width
                label: Texts.rso_btn_continue
                enabled: pm.continueEnabled
                opacity: enabled ? 1 : 0.5
                onClicked: pm.continueOrder()
            }
        }
    }
}
