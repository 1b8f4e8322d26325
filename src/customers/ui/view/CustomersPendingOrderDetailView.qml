pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// One order a customer sent the representative: the customer and the order's total, every
// line, the order type to accept it into, accept and reject (with a reason). Opened with the
// list's order record, or by a push message with {isNotification, ordId}. The device back key
// does not close it; the back control of the action bar does.
MobileView {
    id: view
    objectName: "customersPendingOrderDetailView"
    screenName: "cust_pending_order_detail"
    viewPageName: "Orders:PendingCustomerOrderDetail"
    viewSection: "Orders"
    isMenuShow: false
    isBackActive: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property var box: pm.orderBox
    readonly property var rows: pm.rowSettings
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 10 * scaleFactor
    readonly property real appHeight: AppConstants.appHeight > 0 ? AppConstants.appHeight
                                                                  : view.height
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"

    onEntered: pm.activate(view.navData)

    CustPendingOrderDetailViewPM {
        id: pm
        // Coming back to the screen loads the shown order again.
        onShownChanged: {
            if (pm.shownOrder !== undefined && pm.shownOrder !== null)
                view.navData = pm.shownOrder
        }
        onLineChanged: (index, line) => {
            const row = lineRows.itemAt(index)
            if (row)
                row.itemVO = line
        }
    }

    HeaderNavigation {
        id: header
        objectName: "detailHeader"
        anchors.top: parent.top
        z: 3
        lblViewTitle.text: pm.title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            backButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onClicked: pm.back()
        }
        Loader {
            id: bag
            objectName: "bagIconHolder"
            source: view.bagIconUrl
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

            Item {
                id: boxTop
                objectName: "boxTop"
                width: parent.width
                height: visible ? orderTexts.height + 2 * view.margin : 0
                visible: pm.detailShown

                MouseArea {
                    objectName: "boxTopArea"
                    anchors.fill: parent
                    onClicked: pm.openCustomerDetails()
                }
                // Anchored, so that right to left the texts start at the right edge.
                Column {
                    id: orderTexts
                    anchors.left: parent.left
                    anchors.leftMargin: view.margin
                    y: view.margin
                    width: parent.width - 3 * view.margin - arrow.width
                    spacing: 4 * view.scaleFactor
                    Row {
                        anchors.left: parent.left
                        spacing: view.margin / 2
                        BexaLabel {
                            objectName: "customerName"
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.PlainText
                            styleName: "text16HelveticaBold"
                            text: view.box.name || ""
                        }
                        BexaLabel {
                            objectName: "newCustomerTag"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            styleName: "text10HelveticaBold"
                            color: "#ED008C"
                            text: view.box.newText || ""
                            visible: text.length > 0
                        }
                    }
                    BexaLabel {
                        objectName: "orderNumber"
                        anchors.left: parent.left
                        horizontalAlignment: Text.AlignLeft
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaNormal"
                        text: view.box.orderNumber || ""
                    }
                    Row {
                        anchors.left: parent.left
                        spacing: view.margin / 2
                        BexaLabel {
                            objectName: "totalLabel"
                            textFormat: Text.PlainText
                            styleName: "text14HelveticaNormal"
                            text: view.box.totalLabel || ""
                        }
                        BexaLabel {
                            objectName: "totalValue"
                            textFormat: Text.PlainText
                            styleName: "text14HelveticaBold"
                            text: view.box.total || ""
                        }
                    }
                }
                GraphicBitmapImage {
                    id: arrow
                    objectName: "boxArrow"
                    anchors.right: parent.right
                    anchors.rightMargin: view.margin
                    anchors.verticalCenter: parent.verticalCenter
                    style: "blackListDecorator"
                    width: 13 * view.scaleFactor
                    height: 16 * view.scaleFactor
                }
            }

            Rectangle {
                objectName: "separator"
                width: parent.width
                height: visible ? 1 : 0
                color: "#D5D5D5"
                visible: pm.detailShown
            }

            // Every line at once; the page scrolls, the list itself does not.
            Column {
                id: lineList
                objectName: "lineList"
                width: parent.width

                Repeater {
                    id: lineRows
                    model: pm.lines
                    delegate: CustPendingOrderDetailItemRenderer {
                        required property int index
                        required property var modelData
                        objectName: "lineRow" + index
                        width: lineList.width
                        itemVO: modelData
                        itemTxt: view.rows.itemTxt || ""
                        qtyText: view.rows.qtyText || ""
                        campaignTxt: view.rows.campaignTxt || ""
                        pgTxt: view.rows.pgTxt || ""
                        alertHeader: view.rows.alertHeader || ""
                        alertBody: view.rows.alertBody || ""
                        btnRemoveTxt: view.rows.btnRemoveTxt || ""
                        btnCancelTxt: view.rows.btnCancelTxt || ""
                        outOfStockTxt: view.rows.outOfStockTxt || ""
                        availableTxt: view.rows.availableTxt || ""
                        restockingSoonTxt: view.rows.restockingSoonTxt || ""
                        limitedStockTxt: view.rows.limitedStockTxt || ""
                        mustRemovePAIGrey: view.rows.mustRemovePAIGrey === true
                        mustRemovePAIRed: view.rows.mustRemovePAIRed === true
                    }
                }
            }

            Item {
                id: boxBottom
                objectName: "boxBottom"
                width: parent.width
                height: visible ? acceptContent.height + 2 * view.margin : 0
                visible: pm.detailShown

                Column {
                    id: acceptContent
                    objectName: "boxAcceptContent"
                    x: view.margin
                    y: view.margin
                    width: parent.width - 2 * view.margin
                    spacing: view.margin

                    Row {
                        anchors.left: parent.left
                        spacing: view.margin / 2
                        BexaLabel {
                            objectName: "acceptTotalLabel"
                            textFormat: Text.PlainText
                            styleName: "text14HelveticaNormal"
                            text: view.box.totalLabel || ""
                        }
                        BexaLabel {
                            objectName: "acceptTotalValue"
                            textFormat: Text.PlainText
                            styleName: "text14HelveticaBold"
                            text: view.box.total || ""
                        }
                    }
                    MobileDropdown {
                        id: lstAccept
                        objectName: "lstAccept"
                        width: parent.width
                        labelField: "ordTypLbl"
                        dataProvider: pm.orderTypes
                        selectedIndex: 0
                        enabled: pm.acceptEnabled
                        onItemSelected: (index) => pm.pickOrderType(index)
                    }
                    StyleableButton {
                        objectName: "acceptBtn"
                        width: parent.width
                        label: view.box.acceptText || ""
                        enabled: pm.acceptEnabled
                        opacity: enabled ? 1 : 0.5
                        onClicked: pm.accept()
                    }
                    StyleableButton {
                        objectName: "rejectBtn"
                        width: parent.width
                        styleName: "greyStylableButton"
                        label: view.box.rejectText || ""
                        onClicked: pm.openRejectPanel()
                    }
                }
            }

            BexaLabel {
                objectName: "lblMessage"
                x: view.margin
                width: parent.width - 2 * view.margin
                topPadding: view.margin
                bottomPadding: view.margin
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: pm.message
                visible: pm.message.length > 0
            }
        }
    }

    Rectangle {
        id: modalWindow
        objectName: "modalWindow"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        z: 1
        color: "#000000"
        opacity: 0.6
        visible: pm.dimmed

        MouseArea {
            objectName: "modalArea"
            anchors.fill: parent
            onClicked: pm.dimmingTapped()
        }
    }

    Rectangle {
        id: boxReject
        objectName: "boxReject"
        z: 2
        width: boxBottom.width
        height: rejectContent.height + 2 * view.margin
        color: "#FFFFFF"
        visible: pm.rejectPanelShown
        y: pm.rejectPanelOpen ? view.appHeight - height - 40 * view.scaleFactor
                              : view.appHeight + 5
        readonly property bool sliding: slide.running

        Behavior on y {
            NumberAnimation {
                id: slide
                duration: 500
                onRunningChanged: {
                    if (!running && !pm.rejectPanelOpen)
                        pm.rejectPanelClosed()
                }
            }
        }

        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: rejectContent
            x: view.margin
            y: view.margin
            width: parent.width - 2 * view.margin
            spacing: view.margin

            BexaLabel {
                objectName: "rejectHeader"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text16HelveticaBold"
                text: view.box.rejectHeader || ""
            }
            BexaLabel {
                objectName: "rejectSubHeader"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: view.box.rejectSubHeader || ""
            }
            MobileDropdown {
                id: lstRejectReason
                objectName: "lstRejectReason"
                width: parent.width
                labelField: "shortDescription"
                dataProvider: pm.reasons
                selectedIndex: 0
                onItemSelected: (index) => pm.pickReason(index)
            }
            StyleableButton {
                objectName: "btnReject"
                width: parent.width
                label: view.box.confirmText || ""
                enabled: pm.confirmEnabled
                opacity: enabled ? 1 : 0.5
                onClicked: pm.confirmReject()
            }
            StyleableButton {
                objectName: "btnCancel"
                width: parent.width
                styleName: "greyStylableButton"
                label: view.box.cancelText || ""
                onClicked: pm.cancelReject()
            }
        }
    }

    ComponentListener {
        target: lineList
        event: CustPendingOrderModelEvent.REMOVE_PENDING_ORDER_ITEM
        onReceived: (data) => pm.removeLine(data)
    }
}
