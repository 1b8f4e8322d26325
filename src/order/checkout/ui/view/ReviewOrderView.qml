pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Checkout

// The last step of the representative's checkout: the order with its totals, the delivery
// dates and the ship-to address, the add-on step rows, the optional certification and the
// terms with Place Order. Its model opens, prices and fills it and places the order.
MobileView {
    id: view
    objectName: "reviewOrderView"
    screenName: "review_order"
    viewSection: "Orders"
    viewPageName: "ReviewOrder"
    isMenuShow: false
    isBackActive: true
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias content: content
    readonly property alias stepList: stepList
    readonly property alias termsArea: termsArea
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    readonly property var review: pm.review
    property PrsnlIndCertComp certification: null

    function stepListLaidOut() {
        if (pm.displayed)
            pm.stepListLaidOut()
    }


    onEntered: {
        title.text = Texts.osr_review_page_title
        pm.open(view.navData, view.returnObject)
        if (pm.certificationShown)
            view.certification = certificationComponent.createObject(certificationHolder, {
                width: Qt.binding(() => certificationHolder.width),
                title: Texts.prsnl_Ind_Title,
                message: Texts.prsnl_Ind_Msg,
                agreeLabel: Texts.prsnl_Ind_Agree_Btn_Label,
                refuseLabel: Texts.prsnl_Ind_Do_Not_Agree_Btn_Label
            })
        pm.activate()
    }
    onTearDown: {
        if (view.certification)
            view.certification.destroy()
    }

    OrderReviewViewPM {
        id: pm
        onReviewChanged: Qt.callLater(view.stepListLaidOut) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }

    Component {
        id: certificationComponent
        PrsnlIndCertComp {}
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

        IconButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onClicked: pm.back()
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
        id: content
        objectName: "content"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: view.width
        contentHeight: body.height + 20 * view.scaleFactor
        clip: true
        visible: pm.displayed

        Column {
            id: body
            objectName: "body"
            width: content.width
            spacing: 6 * view.scaleFactor
            topPadding: 10 * view.scaleFactor

            Column {
                objectName: "orderHeader"
                x: 15 * view.scaleFactor
                width: parent.width - 30 * view.scaleFactor
                spacing: 4 * view.scaleFactor
                BexaLabel {
                    objectName: "heading"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text16HelveticaBold"
                    text: view.review.header || ""
                }
                BexaLabel {
                    objectName: "subHeading"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.review.subHeader || ""
                }
                LineComp {
                    width: parent.width
                    height: 1
                }
                BexaLabel {
                    objectName: "orderLine"
                    width: parent.width
                    visible: text !== ""
                    textFormat: Text.PlainText
                    styleName: "text16HelveticaBold"
                    text: view.review.orderLine || ""
                }
                BexaLabel {
                    objectName: "campaignLine"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.review.campaignLine || ""
                }
                BexaLabel {
                    objectName: "deadlineLine"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.review.deadline || ""
                }
                Repeater {
                    model: [
                        { name: "products", label: view.review.productsLabel, value: view.review.products, shown: true },
                        { name: "units", label: view.review.unitsLabel, value: view.review.units, shown: true }
                    ]
                    delegate: TotalLine {}
                }
                BexaLabel {
                    objectName: "priceErrorMessage"
                    width: parent.width
                    visible: text !== ""
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    color: "#F30129"
                    text: view.review.priceErrorMessage || ""
                }
                Repeater {
                    model: [
                        { name: "price", label: view.review.priceLabel, value: view.review.price, shown: view.review.priceShown === true },
                        { name: "repPrice", label: view.review.repPriceLabel, value: view.review.repPrice, shown: view.review.repPriceShown === true },
                        { name: "fee", label: view.review.feeLabel, value: view.review.fee, shown: view.review.feeShown === true },
                        { name: "commission", label: view.review.commissionLabel, value: view.review.commission, shown: view.review.commissionShown === true }
                    ]
                    delegate: TotalLine {}
                }
                StyleableButton {
                    objectName: "pricingDetailsButton"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    visible: view.review.pricingButtonShown === true
                    label: view.review.pricingButtonLabel || ""
                    onClicked: pm.viewPricingDetails()
                }
                LineComp {
                    width: parent.width
                    height: 1
                }
                Column {
                    objectName: "deliveryBlock"
                    width: parent.width
                    visible: view.review.deliveryShown === true
                    spacing: 4 * view.scaleFactor
                    BexaLabel {
                        objectName: "deliveryHeading"
                        width: parent.width
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaBold"
                        text: view.review.deliveryHeading || ""
                    }
                    BexaLabel {
                        objectName: "rangeLine"
                        width: parent.width
                        visible: view.review.rangeShown === true
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaNormal"
                        text: view.review.range || ""
                    }
                }
                BexaLabel {
                    objectName: "marketLine"
                    width: parent.width
                    visible: text !== ""
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.review.marketLine || ""
                }
                BexaLabel {
                    objectName: "shipToHeading"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaBold"
                    text: view.review.shipToHeading || ""
                }
                BexaLabel {
                    objectName: "shipToName"
                    width: parent.width
                    // Set, not implied by the letters, so that right to left a name or address
                    // in Latin letters lines up with the heading above it.
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.review.shipToName || ""
                }
                BexaLabel {
                    objectName: "shipToAddress"
                    width: parent.width
                    visible: text !== ""
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.review.shipToAddress || ""
                }
            }
            LineComp {
                width: parent.width
                height: 1
            }
            Column {
                id: stepList
                objectName: "stepList"
                width: parent.width
                onPositioningComplete: Qt.callLater(view.stepListLaidOut) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                Repeater {
                    model: pm.rows
                    delegate: OrderSummaryItemRenderer {
                        required property var modelData
                        required property int index
                        objectName: "stepRow_" + (modelData.view || "")
                        width: stepList.width
                        rowData: modelData
                        selected: pm.selectedIndex === index
                        onTapped: {
                            pm.selectRow(index)
                            Qt.callLater(view.stepListLaidOut) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                        }
                    }
                }
            }
            Item {
                id: certificationHolder
                objectName: "certificationHolder"
                width: parent.width
                height: view.certification ? view.certification.height : 0
            }
            LineComp {
                width: parent.width
                height: 1
            }
            CheckoutTermsArea {
                id: termsArea
                width: parent.width
                termsText: view.review.termsText || ""
                linkText: view.review.termsLink || ""
                placeLabel: view.review.placeLabel || ""
                placeEnabled: pm.placeEnabled
                onTermsChanged: ticked => pm.termsAccepted = ticked
                onPlaceTapped: pm.placeOrder(view.certification ? view.certification.selectedOptionState : "")
            }
        }
    }
}
