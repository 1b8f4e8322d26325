import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.History

// One past order: its number, when it was received, its status, totals, delivery and pick-up,
// the address, its lines and the invoice. Where the market shows the status only, the page
// holds the first three and sends no request. The whole page scrolls; the lines are all made
// at once, without a scrolling list of their own.
MobileView {
    id: view
    objectName: "orderHistoryDetailView"
    screenName: "order_history_detail"
    viewSection: "Orders"
    viewPageName: "Orders:OrderHistoryStatusDetail"
    isMenuShow: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    isBackActive: true

    readonly property alias presentationModel: pm
    readonly property var page: pm.page
    readonly property bool detail: page.filled === true && page.statusOnly !== true
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 10 * scaleFactor

    Component.onCompleted: {
        pm.activate(view.navData || {})
        view.viewPageName = pm.page.pageName /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
    }

    OrderHistoryDetailViewPM {
        id: pm
        onPageChanged: Qt.callLater(pm.onListUpdated) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }

    HeaderNavigation {
        id: header
        objectName: "orderHistoryDetailHeader"
        anchors.top: parent.top
        lblViewTitle.text: view.page.title || ""
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            backButton.parent = navBar
            bagIcon.parent = actionBar
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onClicked: pm.showOrderHistory()
        }

        Loader {
            id: bagIcon
            objectName: "bagIconHolder"
            source: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
        }
    }

    BexaFlickable {
        id: scroller
        objectName: "detailPage"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroller.width
            topPadding: view.margin
            spacing: 6 * view.scaleFactor

            BexaLabel {
                objectName: "orderLine"
                x: view.margin
                width: parent.width - 2 * view.margin
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text16HelveticaBold"
                text: view.page.orderLine || ""
            }
            BexaLabel {
                objectName: "receivedText"
                x: view.margin
                width: parent.width - 2 * view.margin
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: view.page.receivedText || ""
            }
            LineItem {
                objectName: "statusRow"
                width: parent.width
                label: view.page.statusCaption || ""
                text: view.page.statusValue || ""
                visible: view.page.filled === true
            }
            Rectangle {
                objectName: "separator1"
                width: parent.width
                height: 1
                color: "#D5D5D5"
                visible: view.detail
            }
            LineItem {
                objectName: "productsRow"
                width: parent.width
                label: view.page.productsCaption || ""
                text: view.page.productsValue || ""
                visible: view.detail
            }
            LineItem {
                objectName: "unitsRow"
                width: parent.width
                label: view.page.unitsCaption || ""
                text: view.page.unitsValue || ""
                visible: view.detail
            }
            Rectangle {
                objectName: "separator2"
                width: parent.width
                height: 1
                color: "#D5D5D5"
                visible: view.detail
            }
            Column {
                objectName: "priceGroup"
                width: parent.width
                visible: view.detail
                LineItem {
                    objectName: "priceRow"
                    width: parent.width
                    label: view.page.priceCaption || ""
                    text: view.page.priceValue || ""
                    visible: view.page.priceVisible === true
                }
                LineItem {
                    objectName: "commissionRow"
                    width: parent.width
                    label: view.page.commissionCaption || ""
                    text: view.page.commissionValue || ""
                    visible: view.page.commissionVisible === true
                }
            }
            LineItem {
                objectName: "deliveryRow"
                width: parent.width
                label: view.page.deliveryCaption || ""
                text: view.page.deliveryValue || ""
                visible: view.detail && view.page.deliveryVisible === true
            }
            BexaLabel {
                objectName: "pickupText"
                x: view.margin
                width: parent.width - 2 * view.margin
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: view.page.pickupText || ""
                visible: view.detail && text.length > 0
            }
            BexaLabel {
                objectName: "serviceText"
                x: view.margin
                width: parent.width - 2 * view.margin
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: view.page.serviceText || ""
                visible: view.detail && text.length > 0
            }
            Column {
                objectName: "addressBlock"
                x: view.margin
                width: parent.width - 2 * view.margin
                visible: view.detail
                BexaLabel {
                    objectName: "addressCaption"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaBold"
                    text: view.page.addressCaption || ""
                }
                BexaLabel {
                    objectName: "addressName"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.page.addressName || ""
                }
                BexaLabel {
                    objectName: "addressText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.page.addressText || ""
                }
            }
            Rectangle {
                objectName: "separator3"
                width: parent.width
                height: 1
                color: "#D5D5D5"
                visible: view.detail && view.page.thirdSeparatorVisible === true
            }
            Column {
                objectName: "lineList"
                width: parent.width
                visible: view.detail
                Repeater {
                    model: pm.lines
                    delegate: OrderHistoryDetailsItemRenderer {
                        required property var modelData
                        required property int index
                        objectName: "line" + index
                        lineData: modelData
                    }
                }
            }
            StyleableButton {
                objectName: "invoiceButton"
                anchors.horizontalCenter: parent.horizontalCenter
                label: view.page.invoiceLabel || ""
                visible: view.detail && view.page.invoiceVisible === true
                onClicked: pm.showOrderInvoice()
            }
            Item {
                objectName: "bottomGap"
                width: 1
                height: 21 * view.scaleFactor
            }
            BexaLabel {
                objectName: "errorLabel"
                x: view.margin
                width: parent.width - 2 * view.margin
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaBold"
                color: "#CC0000"
                text: view.page.errorText || ""
                visible: text.length > 0
            }
        }
    }
}
