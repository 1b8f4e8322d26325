import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Shipping

// The delivery step of the checkout: the delivery type or date, the order type, the market RO
// lines, the time slot, where the order goes (with the edit icon that opens the delivery-choice
// pop-over), the market PL payment choice and the order options, then Continue to the review.
// The rules (ShippingStepRules) hold the state; this file draws it and passes the taps on.
MobileView {
    id: view
    objectName: "shippingView"
    screenName: "orders_shipping_details"
    viewPageName: "Orders:Summary:ShippingDetails"
    viewSection: "Orders"
    isMenuShow: false
    isBackActive: true
    closeKeyboardOnTap: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias rules: rules
    readonly property alias content: content
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property var shippingEditView: null

    function openEdit() {
        if (!rules.onEditAddress())
            return
        shippingEditView = editComponent.createObject(view)
        shippingEditView.viewEvent.connect(type => {
            if (type === ViewEvent.CLOSE_POPUP.type)
                rules.editClosed()
        })
        // However it ends, the icon is enabled again once the pop-over is gone.
        shippingEditView.tearDown.connect(() => {
            rules.editClosed()
            if (shippingEditView)
                shippingEditView.destroy()
            shippingEditView = null
        })
        shippingEditView.open()
    }

    onEntered: rules.activate(view.navData || {})
    // The screen ends its presentation models itself.
    onTearDown: {
        if (shippingEditView)
            shippingEditView.destroy()
        shippingEditView = null
    }

    Component {
        id: editComponent
        ShippingEditView {}
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "shippingHeader"
        anchors.top: parent.top
        lblViewTitle.visible: false

        Component.onCompleted: {
            backButton.parent = navBar
            bag.parent = actionBar
            titles.parent = titleBar
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            Component.onCompleted: isRTL(true)
            onClicked: rules.back()
        }
        // The bag icon is the wishlist's, made by name.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            source: view.bagIconUrl
        }
        Column {
            id: titles
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            BexaLabel {
                objectName: "title"
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "text16HelveticaBold"
                color: header.lblViewTitle.color
                textFormat: Text.PlainText
                text: Texts.chk_ship_page_title
            }
            BexaLabel {
                objectName: "stepCounter"
                visible: rules.showSteps
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "text12HelveticaNormal"
                color: header.lblViewTitle.color
                textFormat: Text.PlainText
                text: rules.stepCounter
            }
        }
    }

    BexaFlickable {
        id: content
        objectName: "content"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: body.height + 20 * view.scaleFactor
        clip: true
        visible: rules.filled

        Column {
            id: body
            objectName: "body"
            x: 10 * view.scaleFactor
            width: content.width - 20 * view.scaleFactor
            spacing: 8 * view.scaleFactor
            topPadding: 10 * view.scaleFactor

            Column {
                objectName: "deliveryTypeSection"
                visible: rules.deliveryTypeShown
                width: parent.width
                spacing: 4 * view.scaleFactor
                ShippingLabel { text: Texts.chk_ship_delivery_type_lbl }
                MobileDropdown {
                    objectName: "deliveryTypeDropdown"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    dataProvider: rules.deliveryTypeLabels
                    selectedIndex: rules.deliveryTypeIndex
                    onItemSelected: (index) => rules.deliveryTypeIndex = index
                }
            }

            Column {
                objectName: "deliveryDateSection"
                visible: rules.dateShown
                width: parent.width
                spacing: 4 * view.scaleFactor
                ShippingLabel {
                    objectName: "deliveryDateInfo"
                    text: rules.dateInfo
                }
                MobileDropdown {
                    objectName: "calendarDropdown"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    dataProvider: rules.calendarLabels
                    selectedIndex: rules.calendarIndex
                    onItemSelected: (index) => rules.selectCalendarDate(index)
                }
                ShippingLabel {
                    objectName: "deliveryDateMessage"
                    text: rules.dateMessage
                }
            }

            Column {
                objectName: "orderTypeSection"
                visible: rules.orderTypeShown
                width: parent.width
                spacing: 4 * view.scaleFactor
                ShippingLabel { text: Texts.ch_select_dlvry_typ }
                MobileDropdown {
                    objectName: "orderTypeDropdown"
                    visible: rules.orderTypeListShown
                    width: parent.width
                    height: 40 * view.scaleFactor
                    dataProvider: rules.orderTypeLabels
                    selectedIndex: rules.orderTypeIndex
                    onItemSelected: (index) => rules.selectOrderType(index)
                }
            }

            Column {
                objectName: "roSection"
                visible: rules.roShown
                width: parent.width
                ShippingLabel {
                    objectName: "roDays"
                    visible: text !== ""
                    text: rules.roDaysText
                }
                ShippingLabel {
                    objectName: "roCharge"
                    visible: text !== ""
                    text: rules.roChargeText
                }
            }

            Column {
                objectName: "timeSlotSection"
                visible: rules.timeSlotShown
                width: parent.width
                spacing: 4 * view.scaleFactor
                ShippingLabel { text: Texts.chk_ship_timeslot_label }
                MobileDropdown {
                    objectName: "timeSlotDropdown"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    dataProvider: rules.timeSlotLabels
                    selectedIndex: rules.timeSlotIndex
                    onItemSelected: (index) => rules.timeSlotIndex = index
                }
            }

            Item {
                objectName: "addressSection"
                visible: rules.addressShown
                width: parent.width
                height: addressColumn.height
                Column {
                    id: addressColumn
                    anchors.left: parent.left
                    anchors.right: editIcon.left
                    spacing: 4 * view.scaleFactor
                    ShippingLabel {
                        objectName: "addressHeading"
                        styleName: "text14HelveticaBold"
                        text: rules.addressHeading
                    }
                    ShippingLabel {
                        objectName: "nameLine"
                        visible: text !== ""
                        text: rules.nameLine
                    }
                    ShippingLabel {
                        objectName: "addressText"
                        visible: rules.addressTextShown
                        text: rules.addressText
                    }
                }
                IconButton {
                    id: editIcon
                    objectName: "editIcon"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    visible: rules.editIconShown
                    // Disabled by the rules, not by the item: an item disabled under the
                    // finger would keep its pressed state and never react again.
                    opacity: rules.editIconEnabled ? 1 : 0.4
                    styleName: "iconEditAddressButton"
                    onDownChanged: {
                        if (down)
                            view.openEdit()
                    }
                }
            }

            Column {
                objectName: "pickUpSection"
                visible: rules.pickUpShown
                width: parent.width
                spacing: 6 * view.scaleFactor
                ShippingLabel {
                    objectName: "pickUpText"
                    color: rules.pickUpError ? "#F30129" : "#000000"
                    text: rules.pickUpText
                }
                StyleableButton {
                    objectName: "pickUpButton"
                    visible: rules.pickUpButtonText !== ""
                    width: parent.width
                    height: 40 * view.scaleFactor
                    label: rules.pickUpButtonText
                    onClicked: view.openEdit()
                }
            }

            Column {
                objectName: "plPaymentSection"
                visible: rules.plPaymentShown
                width: parent.width
                spacing: 4 * view.scaleFactor
                LineSeparator { width: parent.width }
                ShippingLabel {
                    styleName: "text14HelveticaBold"
                    text: Texts.chk_ship_payment_options
                }
                ShippingRadioRow {
                    objectName: "cashRow"
                    visible: rules.cashRowShown
                    label: rules.cashLabel
                    selected: rules.pymtType === "CASH"
                    tappable: rules.rowsTappable
                    onTapped: rules.onPymntOptnCodSelected()
                }
                ShippingRadioRow {
                    objectName: "creditRow"
                    visible: rules.creditRowShown
                    label: rules.creditLabel
                    selected: rules.pymtType === "CRDTLMT"
                    tappable: rules.rowsTappable
                    onTapped: rules.onPymntOptnCreditSelected()
                }
                ShippingLabel {
                    objectName: "codNote"
                    visible: rules.codNoteShown
                    text: Texts.display_cod_payment_typ
                }
                ShippingLabel {
                    objectName: "pymtError"
                    visible: rules.pymtErrorShown
                    color: "#F30129"
                    text: Texts.pymttyp_unavailable
                }
                Item {
                    visible: rules.pymtErrorShown
                    width: 1
                    height: 10 * view.scaleFactor
                }
            }

            ShippingOptions {
                objectName: "orderOptions"
                width: parent.width
                rules: rules
            }

            LineSeparator { width: parent.width }

            Column {
                objectName: "bottomNavigation"
                width: parent.width
                spacing: 10 * view.scaleFactor
                StyleableButton {
                    objectName: "continueButton"
                    width: parent.width
                    height: 40 * view.scaleFactor
                    enabled: rules.continueEnabled
                    opacity: enabled ? 1 : 0.5
                    label: Texts.chk_ship_btn_review_order
                    onClicked: rules.onReviewOrderClicked()
                }
                LinkButton {
                    objectName: "previousLink"
                    anchors.horizontalCenter: parent.horizontalCenter
                    themeColor: "black"
                    iconType: "arrow_icon_previous"
                    label: Texts.chk_previous_page
                    Component.onCompleted: isRTL(true)
                    onClicked: rules.back()
                }
            }
        }
    }

    // Declared last, so that they outlive the items bound to them when the screen goes.
    ShippingViewPM {
        id: pm
    }
    ShippingStepRules {
        id: rules
        shippingViewPM: pm
    }

    BusListener {
        event: ViewEvent.SHIPPING_ADDRESS_ARRIVED
        onReceived: rules.onShippingDataArrived()
    }
    BusListener {
        event: ShippingAddressEvent.UPDATE_TEMP_ADDRESS_SELECTED
        onReceived: rules.onShippingInfoUpdated()
    }
}
