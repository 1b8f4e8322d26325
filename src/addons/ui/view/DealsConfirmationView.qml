pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Addons

// What a deal purchase ordered: the heading with today's date, the message and totals when a
// line was ordered, the refused lines ("SOLD OUT" apart from the others), the note on delivery
// and billing, and the link back to the deals on the bought deal's tab. Built once.
MobileView {
    id: view
    objectName: "dealsConfirmationView"
    screenName: "deals_confirmation"
    viewSection: "Deal Central"
    viewPageName: rule.pageName
    viewData: rule.viewData
    isMenuShow: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias rule: rule
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 15 * scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"

    DealsConfirmationRule {
        id: rule
        summary: view.navData
        Component.onCompleted: Bus.raise(GlobalEvents.UPDATE_MENU_INDEX, -1)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "confirmationHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.dec_view_page_title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }
        Loader {
            id: bag
            objectName: "bagIconHolder"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            source: view.bagIconUrl
        }
    }

    BexaFlickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.height + 2 * view.gap
        clip: true

        Column {
            id: column
            x: view.gap
            y: view.gap
            width: parent.width - 2 * view.gap
            spacing: view.gap

            BexaLabel {
                objectName: "headingLabel"
                width: parent.width
                styleName: "text16HelveticaBold"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: rule.heading
            }
            BexaLabel {
                objectName: "messageLabel"
                visible: rule.showsTotals
                width: parent.width
                styleName: "text14HelveticaNormal"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: rule.message
            }
            Repeater {
                model: rule.showsTotals ? [
                    { caption: "dec_total_products", value: rule.totalProducts, name: "totalProducts" },
                    { caption: "dec_total_units", value: rule.totalUnits, name: "totalUnits" },
                    { caption: "dec_total_price", value: rule.totalPrice, name: "totalPrice" }
                ] : []
                delegate: Row {
                    id: total
                    required property var modelData
                    // Anchored, so that right to left the caption stands at the right.
                    anchors.left: parent ? parent.left : undefined
                    spacing: view.gap
                    BexaLabel {
                        width: column.width * 0.4
                        styleName: "text14HelveticaNormal"
                        slanted: true
                        textFormat: Text.PlainText
                        text: Texts[total.modelData.caption]
                    }
                    BexaLabel {
                        objectName: total.modelData.name + "Value"
                        styleName: "text14HelveticaBold"
                        textFormat: Text.PlainText
                        text: total.modelData.value
                    }
                }
            }
            Repeater {
                model: [
                    { name: "soldOutBox", heading: "des_view_page_body_single", lines: rule.soldOutLines },
                    { name: "quantityBox", heading: "des_view_page_body_quantity", lines: rule.quantityLines }
                ]
                delegate: Rectangle {
                    id: box
                    required property var modelData
                    objectName: modelData.name
                    visible: modelData.lines.length > 0
                    width: column.width
                    height: visible ? boxColumn.height + 2 * view.gap : 0
                    color: "#CCCCCC"
                    Column {
                        id: boxColumn
                        x: view.gap
                        y: view.gap
                        width: parent.width - 2 * view.gap
                        spacing: 6 * view.scaleFactor
                        BexaLabel {
                            width: parent.width
                            styleName: "text14HelveticaBold"
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: Texts[box.modelData.heading]
                        }
                        Repeater {
                            model: box.modelData.lines
                            delegate: BexaLabel {
                                required property string modelData
                                width: boxColumn.width
                                horizontalAlignment: Text.AlignHCenter
                                styleName: "text14HelveticaNormal"
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                text: modelData
                            }
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: "#CCCCCC"
            }
            BexaLabel {
                objectName: "noteLabel"
                width: parent.width
                styleName: "text14HelveticaNormal"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 4
                text: Texts.dec_view_page_body
            }
            LinkButton {
                objectName: "continueLink"
                anchors.left: parent.left
                themeColor: "black"
                iconType: "arrow_icon_next"
                label: Texts.dec_view_continue
                Component.onCompleted: isRTL(true)
                onClicked: rule.continueShopping()
            }
        }
    }
}
