import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Checkout

// The priced lines of the order in checkout with its totals and discount meter, sortable four
// ways, and the terms with Place Order (or, where the market turns placing off, the way back
// to the review). Its model fills and sorts it and places the order.
MobileView {
    id: view
    objectName: "pricingDetailsView"
    screenName: "pricing_detail"
    isMenuShow: false
    isBackActive: true
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias lineList: lineList
    readonly property alias termsArea: termsArea
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property var details: pm.details
    // What the review gets back when this screen is popped.
    readonly property var popReturnObject: ({ isBackFromPriceDetails: true })

    onEntered: {
        title.text = Texts.prcd_page_title
        pm.activate(view.navData)
    }

    PricingDetailsViewPM {
        id: pm
    }
    // The fonts and pictures every priced line row shares.
    PricingLineStyles {
        id: priceLineStyles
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
    }

    Component {
        id: levelMeter
        DiscountMeter {}
    }
    Component {
        id: percentMeter
        DynamicDiscountMeter {}
    }

    BexaLabel {
        objectName: "notFoundMessage"
        anchors.top: header.bottom
        anchors.topMargin: 20 * view.scaleFactor
        x: 15 * view.scaleFactor
        width: view.width - 30 * view.scaleFactor
        visible: pm.notFound
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: Texts.msod_details_not_found
    }

    BexaFlickable {
        id: content
        objectName: "content"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: view.width
        contentHeight: body.height
        clip: true
        visible: pm.shown && !pm.notFound

        Column {
            id: body
            objectName: "body"
            width: content.width
            topPadding: 10 * view.scaleFactor

            Column {
                objectName: "orderHeader"
                x: 15 * view.scaleFactor
                width: parent.width - 30 * view.scaleFactor
                spacing: 4 * view.scaleFactor
                BexaLabel {
                    objectName: "titleLine"
                    width: parent.width
                    visible: text !== ""
                    textFormat: Text.PlainText
                    styleName: "text16HelveticaBold"
                    text: view.details.title || ""
                }
                BexaLabel {
                    objectName: "orderTypeLine"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.details.orderType || ""
                }
                BexaLabel {
                    objectName: "deadlineLine"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.details.deadline || ""
                }
                Repeater {
                    model: [
                        { name: "products", label: view.details.productsLabel, value: view.details.products, shown: true },
                        { name: "units", label: view.details.unitsLabel, value: view.details.units, shown: true },
                        { name: "price", label: view.details.priceLabel, value: view.details.price, shown: view.details.priceShown === true },
                        { name: "repPrice", label: view.details.repPriceLabel, value: view.details.repPrice, shown: view.details.repPriceShown === true },
                        { name: "fee", label: view.details.feeLabel, value: view.details.fee, shown: view.details.feeShown === true },
                        { name: "commission", label: view.details.commissionLabel, value: view.details.commission, shown: view.details.commissionShown === true }
                    ]
                    delegate: TotalLine {}
                }
            }
            // The meter stands 25 below the last total line.
            Item {
                width: parent.width
                height: 25 * view.scaleFactor
                visible: pm.meter.model === 1 || pm.meter.model === 2 /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
            }
            Repeater {
                objectName: "meterHolder"
                model: pm.meter.model === 1 || pm.meter.model === 2 ? [pm.meterSerial] : [] /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                delegate: Loader {
                    width: body.width /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    sourceComponent: pm.meter.model === 1 ? levelMeter : percentMeter /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    onLoaded: {
                        item.dataProvider = pm.meter.data /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                        item.nextSalesTargetMessage = pm.meter.nextSalesTargetMessage
                        item.qualifyingTotalMessage = pm.meter.qualifyingTotalMessage
                        item.marketConfigMessage = pm.meter.marketConfigMessage
                        if (pm.meter.model === 2) {
                            item.lowerLimit = pm.meter.lowerLimit
                            item.upperLimit = pm.meter.upperLimit
                        }
                        item.width = Qt.binding(() => width)
                    }
                }
            }
            Item {
                width: parent.width
                height: 25 * view.scaleFactor
            }
            LineComp {
                width: parent.width
                height: 1
            }
            Item {
                width: parent.width
                height: 20 * view.scaleFactor
            }
            MobileDropdown {
                id: sortList
                objectName: "sortList"
                x: 15 * view.scaleFactor
                width: parent.width - 30 * view.scaleFactor
                height: 40 * view.scaleFactor
                labelField: "sortName"
                dataProvider: pm.sortEntries
                selectedIndex: pm.sortIndex
                onItemSelected: index => pm.selectSort(index)
            }
            Item {
                width: parent.width
                height: 20 * view.scaleFactor
            }
            LineComp {
                width: parent.width
                height: 1
            }
            Column {
                id: lineList
                objectName: "lineList"
                width: parent.width
                Repeater {
                    model: pm.lines
                    delegate: PricingDetailsItemRenderer {
                        required property var modelData
                        width: lineList.width /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                        lineStyles: priceLineStyles /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                        rowData: modelData
                    }
                }
            }
            LineComp {
                width: parent.width
                height: 1
            }
            Item {
                width: parent.width
                height: 10 * view.scaleFactor
            }
            CheckoutTermsArea {
                id: termsArea
                width: parent.width
                termsShown: pm.placingAllowed
                termsText: view.details.termsText || ""
                linkText: view.details.termsLink || ""
                placeLabel: view.details.placeLabel || ""
                placeEnabled: pm.placeEnabled
                onTermsChanged: ticked => pm.termsAccepted = ticked
                onPlaceTapped: pm.place()
            }
            Item {
                width: parent.width
                height: 21 * view.scaleFactor
            }
        }
    }

    BexaLabel {
        objectName: "priceMessage"
        anchors.centerIn: parent
        width: lineList.width - 30 * view.scaleFactor
        visible: text !== ""
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        color: "#F30129"
        text: pm.priceMessage
    }
}
