import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Checkout

// The first screen of the representative's checkout: the selected order (or the multiple
// selection) with its lines, counts, totals and discount meter, then the add-on step rows and
// the continue button, all in one scrolling page. Its model activates, prices and fills it;
// this file holds the look and the layout passes that drive the navigation.
MobileView {
    id: view
    objectName: "orderSummaryView"
    screenName: "order_summary"
    viewSection: "Orders"
    viewPageName: "Orders:Summary"
    isMenuShow: false
    isBackActive: true
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    // What the saved orders list gets back when the summary is popped.
    readonly property var popReturnObject: ({ bckFrmDetailView: true })
    readonly property alias presentationModel: pm
    readonly property alias content: content
    readonly property alias stepList: stepList
    readonly property alias reviewBlock: reviewBlock
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    readonly property var summary: pm.summary
    readonly property bool backFromStep: view.returnObject !== undefined && view.returnObject !== null
                                         && view.returnObject.bckFrmChkOut === true

    // Back from a step the step list is brought into view; the meter may still be placed above
    // it afterwards, so the scroll follows the content's growth until the user moves it.
    property bool stepScrollPending: false

    // After a layout pass of the step list: the continue button, the push of a selected row
    // and, back from a step, the scroll that brings the step list into view.
    function stepListLaidOut() {
        if (!pm.displayed)
            return
        pm.stepListLaidOut()
        view.stepScrollPending = view.backFromStep
        view.scrollToSteps()
    }

    function scrollToSteps() {
        if (!view.stepScrollPending)
            return
        content.contentY = Math.max(0, Math.min(reviewBlock.y,
                                                content.contentHeight - content.height))
    }

    onEntered: {
        title.text = Texts.osr_summary_page_title
        pm.activate()
    }

    OrderSummaryViewPM {
        id: pm
        onSummaryChanged: Qt.callLater(view.stepListLaidOut) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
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
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onClicked: pm.back()
        }
        // Centred between the back button and the bag, shrinking a title too long for the room.
        Text {
            id: title
            objectName: "title"
            readonly property real side: Math.max(backButton.width, bagIcon.width + 5 * view.scaleFactor)
                                         + 5 * view.scaleFactor
            anchors.centerIn: parent
            width: Math.max(0, parent.width - 2 * side)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.pixelSize: 18 * view.scaleFactor
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12 * view.scaleFactor
            elide: Text.ElideRight
        }
        Loader {
            id: bagIcon
            objectName: "bagIconHolder"
            anchors.right: parent.right
            anchors.rightMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            source: view.bagIconUrl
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

    BexaFlickable {
        id: content
        objectName: "content"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: view.width
        contentHeight: body.height + 20 * view.scaleFactor
        clip: true
        visible: pm.displayed
        onContentHeightChanged: Qt.callLater(view.scrollToSteps) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
        onMovementStarted: view.stepScrollPending = false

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
                    objectName: "orderIdLine"
                    width: parent.width
                    visible: text !== ""
                    textFormat: Text.PlainText
                    styleName: "text16HelveticaBold"
                    text: view.summary.orderId || ""
                }
                BexaLabel {
                    objectName: "campaignLine"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.summary.campaign || ""
                }
                BexaLabel {
                    objectName: "deadlineLine"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.summary.deadline || ""
                }
                Repeater {
                    model: [
                        { name: "products", label: view.summary.productsLabel, value: view.summary.products, shown: true },
                        { name: "units", label: view.summary.unitsLabel, value: view.summary.units, shown: true }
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
                    text: view.summary.priceErrorMessage || ""
                }
                Repeater {
                    model: [
                        { name: "price", label: view.summary.priceLabel, value: view.summary.price, shown: view.summary.priceShown === true },
                        { name: "repPrice", label: view.summary.repPriceLabel, value: view.summary.repPrice, shown: view.summary.repPriceShown === true },
                        { name: "fee", label: view.summary.feeLabel, value: view.summary.fee, shown: view.summary.feeShown === true },
                        { name: "commission", label: view.summary.commissionLabel, value: view.summary.commission, shown: view.summary.commissionShown === true }
                    ]
                    delegate: TotalLine {}
                }
            }
            // At most one meter: a new display builds a new one in place of the old.
            // The meter stands 25 below the last total line.
            Item {
                width: parent.width
                height: 25 * view.scaleFactor - 2 * body.spacing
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
            Column {
                id: reviewBlock
                objectName: "reviewBlock"
                width: parent.width
                spacing: 10 * view.scaleFactor
                LineComp {
                    width: parent.width
                    height: 1
                }
                BexaLabel {
                    objectName: "instruction"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width * 0.8
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: view.summary.instruction || ""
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
                            width: stepList.width /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                            rowData: modelData
                            selected: pm.selectedIndex === index /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                            onTapped: {
                                pm.selectRow(index) /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                                Qt.callLater(view.stepListLaidOut)
                            }
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: 1 * view.scaleFactor
                }
                StyleableButton {
                    objectName: "continueButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: view.width - 30 * view.scaleFactor
                    height: 40 * view.scaleFactor
                    visible: pm.continueShown
                    label: view.summary.continueLabel || ""
                    onClicked: {
                        pm.continueFlow()
                        Qt.callLater(view.stepListLaidOut) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
                    }
                }
            }
        }
    }
}
