pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Order.Dashboard

// One saved order of the representative: header lines and counts, the quick-add tile, the
// sort choice, every line laid out at once (no recycling) and the continue button below the
// last line, all in one scrolling area. Its model loads the order on every activation and
// handles the line actions; this file holds the look.
MobileView {
    id: view
    objectName: "myOrderDetailView"
    screenName: "my_order_detail"
    viewSection: "Orders"
    viewPageName: "Orders:MyOrders:SavedOrder:Detail"
    isBackActive: true
    viewAutoOrient: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    // The device back key hands the list what Back hands it; a placed order pops at once.
    readonly property var popReturnObject: ({ bckFrmDetailView: false })
    readonly property alias linesColumn: linesColumn
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    readonly property var rowConfig: pm.rowConfig
    // The lines are made on the first frame drawn once the detail is in: the screen's slide has
    // then begun and plays on while they are made, instead of starting only after them. The
    // detail shows with its lines, never without them.
    property bool linesDue: false
    readonly property bool linesAwaited: !linesDue && pm.detailShown
    onLinesAwaitedChanged: {
        if (linesAwaited && Window.window)
            Window.window.update()
    }

    onEntered: {
        title.text = Texts.msod_page_title
        pm.activate(view.navData)
    }

    MyOrdersDetailsViewPM {
        id: pm
    }
    OrderLineLabelStyles {
        id: lineStyles
    }
    Connections {
        target: view.linesAwaited ? view.Window.window : null
        function onFrameSwapped() {
            view.linesDue = true
        }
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

    BexaLabel {
        id: errorBanner
        objectName: "errorBanner"
        anchors.top: header.bottom
        width: view.width
        visible: pm.errorBanner !== ""
        height: visible ? implicitHeight + 10 * view.scaleFactor : 0
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        color: "#F30129"
        text: pm.errorBanner
    }

    BexaLabel {
        objectName: "notFoundText"
        anchors.top: errorBanner.bottom
        anchors.topMargin: 20 * view.scaleFactor
        width: view.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        visible: pm.state === "notFound"
        text: Texts.msod_details_not_found
    }

    BexaFlickable {
        id: content
        objectName: "content"
        anchors.top: errorBanner.bottom
        anchors.bottom: parent.bottom
        width: view.width
        contentHeight: body.height + 20 * view.scaleFactor
        clip: true
        visible: pm.detailShown && view.linesDue

        Column {
            id: body
            objectName: "body"
            width: content.width
            spacing: 6 * view.scaleFactor

            Column {
                objectName: "orderHeader"
                x: 10 * view.scaleFactor
                width: parent.width - 20 * view.scaleFactor
                topPadding: 8 * view.scaleFactor
                spacing: 2 * view.scaleFactor
                BexaLabel {
                    objectName: "orderText"
                    // Full width, so that its words start at the reading edge.
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text16HelveticaBold"
                    text: pm.header.orderText || "" /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                }
                BexaLabel {
                    objectName: "orderType"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: pm.header.orderType || "" /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                }
                BexaLabel {
                    objectName: "deadline"
                    width: parent.width
                    textFormat: Text.PlainText
                    styleName: "text14HelveticaNormal"
                    text: pm.header.deadline || "" /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                }
                Repeater {
                    model: [
                        { name: "products", label: pm.header.productsLabel, value: pm.header.products, shown: true }, /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                        { name: "units", label: pm.header.unitsLabel, value: pm.header.units, shown: true },
                        { name: "price", label: pm.header.priceLabel, value: pm.header.price, shown: pm.header.priceShown === true }
                    ]
                    delegate: Item {
                        id: pair
                        required property var modelData
                        objectName: modelData.name + "Pair"
                        visible: modelData.shown
                        width: parent ? parent.width : 0
                        height: visible ? pairLabel.implicitHeight : 0
                        BexaLabel {
                            id: pairLabel
                            anchors.left: parent.left
                            textFormat: Text.PlainText
                            styleName: "text14HelveticaNormal"
                            text: pair.modelData.label || ""
                        }
                        BexaLabel {
                            objectName: "value"
                            anchors.right: parent.right
                            textFormat: Text.PlainText
                            styleName: "text14HelveticaBold"
                            text: pair.modelData.value || ""
                        }
                    }
                }
            }
            LineComp {
                width: parent.width
                height: 1
            }
            Item {
                objectName: "quickAddTile"
                width: parent.width
                height: tileTexts.height + 16 * view.scaleFactor
                Column {
                    id: tileTexts
                    x: 10 * view.scaleFactor
                    y: 8 * view.scaleFactor
                    width: parent.width - 20 * view.scaleFactor
                    BexaLabel {
                        width: parent.width
                        textFormat: Text.PlainText
                        styleName: "text16HelveticaBold"
                        text: Texts.msod_quick_add_header
                    }
                    BexaLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaNormal"
                        text: Texts.msod_quick_add_body
                    }
                }
                MouseArea {
                    objectName: "quickAddArea"
                    anchors.fill: parent
                    onClicked: pm.quickAdd()
                }
            }
            LineComp {
                width: parent.width
                height: 1
            }
            MobileDropdown {
                id: sortList
                objectName: "sortList"
                x: 10 * view.scaleFactor
                width: parent.width - 20 * view.scaleFactor
                labelField: "sortName"
                dataProvider: pm.sortEntries
                selectedIndex: {
                    const entries = pm.sortEntries
                    for (let i = 0; i < entries.length; ++i)
                        if (entries[i].id === pm.sortId)
                            return i
                    return 0
                }
                onItemSelected: (index, item) => pm.sortBy(item.id)
            }
            LineComp {
                width: parent.width
                height: 1
            }
            Column {
                id: linesColumn
                objectName: "linesColumn"
                width: parent.width
                Repeater {
                    model: view.linesDue ? pm.lines : []
                    delegate: OrderDetailItemRenderer {
                        required property var modelData
                        width: linesColumn.width
                        lineData: modelData
                        labelStyles: lineStyles
                        settings: view.rowConfig
                    }
                }
            }
            StyleableButton {
                objectName: "continueButton"
                x: 10 * view.scaleFactor
                width: parent.width - 20 * view.scaleFactor
                label: pm.header.continueText || "" /* qmllint disable type */ // a key of the map the C++ side hands over; Qt 6.4 looks it up as a property of QVariantMap
                enabled: pm.continueEnabled
                opacity: enabled ? 1 : 0.5
                onClicked: pm.continueToCheckout()
            }
        }
    }
}
