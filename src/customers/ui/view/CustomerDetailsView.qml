import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// One customer of the representative's book: who created the record, the contact lines that
// have a value, the contact bar, and the start of an order for this customer. Where the market
// allows it, the edit icon opens the customer form (one at a time) and the delete icon removes
// the customer after the password or the PIN. The customer is the one selected when the screen
// was made; the screen closes whenever the customer book is updated.
MobileView {
    id: view
    objectName: "customerDetailsView"
    screenName: "customer_detail"
    viewPageName: "Settings:Customer Detail"
    viewSection: "Rep"
    isBackActive: true
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias rule: rule
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 15 * scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    readonly property string openerKey: "coustomer_details_view"
    property bool editInProgress: false
    property var addCustomerPopOverView: null
    property var repOrderPopOverView: null
    property bool closing: false

    function close() {
        if (closing)
            return
        closing = true
        rule.popScreen()
    }

    function startOrder() {
        rule.trackStartOrder()
        pm.openAlertPopupToSelect()
    }

    function edit() {
        if (editInProgress)
            return
        editInProgress = true
        if (addCustomerPopOverView)
            addCustomerPopOverView.destroy()
        addCustomerPopOverView = editComponent.createObject(view, {
            isFromCustomerList: true,
            isEditMode: true,
            popData: rule.editRecord()
        })
        addCustomerPopOverView.open("", view.openerKey)
    }

    function openPinPopOver() {
        if (repOrderPopOverView)
            repOrderPopOverView.destroy()
        const component = Qt.createComponent(rule.screenUrl("RepOrderSubmissionPinView"))
        repOrderPopOverView = component.createObject(view)
        if (!repOrderPopOverView)
            return
        rule.pinPopOverOpened(repOrderPopOverView)
        repOrderPopOverView.open()
    }

    onEntered: contactBar.navigatorData = rule.contactEntries()
    onTearDown: {
        if (repOrderPopOverView)
            repOrderPopOverView.destroy()
        repOrderPopOverView = null
    }

    CustomerListPresentationModel {
        id: pm
    }
    CustomerDetailsRule {
        id: rule
        onPinWanted: view.openPinPopOver()
        onCloseWanted: view.close()
    }

    Component {
        id: editComponent
        AddCustomerPopOverView {}
    }

    BusListener {
        event: PopOverViewEvent.POP_OVERVIEW_DEACTIVATED
        onReceived: view.editInProgress = false
    }
    BusListener {
        event: ViewEvent.UPDATE_CUSTOMER_DATA_PROVIDER
        onReceived: view.close()
    }
    BusListener {
        event: ViewEvent.SHOW_BROCHURE
        onReceived: rule.pushScreen("BrochureListView")
    }
    BusListener {
        event: ViewEvent.SHOW_QUICK_ADD
        onReceived: rule.pushScreen("QuickAddView")
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "header"
        anchors.top: parent.top
        lblViewTitle.text: Texts.customer_detail_header

        Component.onCompleted: {
            backButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onClicked: rule.popScreen()
        }

        // The bag icon is the wishlist's, made by name.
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
        contentHeight: content.height + 2 * view.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: view.margin
            y: view.margin
            width: parent.width - 2 * view.margin
            spacing: 10 * view.scaleFactor

            Item {
                objectName: "originRow"
                width: parent.width
                height: Math.max(origin.height, icons.height)

                BexaLabel {
                    id: origin
                    objectName: "lblOrigin"
                    anchors.left: parent.left
                    anchors.right: icons.left
                    anchors.verticalCenter: parent.verticalCenter
                    styleName: "text14HelveticaNormal"
                    color: "#666666"
                    wrapMode: Text.WordWrap
                    text: rule.originText
                }
                Row {
                    id: icons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10 * view.scaleFactor

                    IconButton {
                        objectName: "editIcon"
                        styleName: "iconWishlistEditButton"
                        visible: rule.showEdit
                        onClicked: view.edit()
                    }
                    IconButton {
                        objectName: "deleteIcon"
                        styleName: "iconTrashButton"
                        visible: rule.showDelete
                        onClicked: rule.confirmDeletion()
                    }
                }
            }

            // Set, so that right to left a name or address in Latin letters still starts at the
            // reading edge.
            BexaLabel {
                objectName: "lblName"
                horizontalAlignment: Text.AlignLeft
                width: parent.width
                visible: text !== ""
                styleName: "text18HelveticaBold"
                // A word longer than the line breaks rather than running off the screen.
                wrapMode: Text.Wrap
                text: rule.nameLine
            }

            Column {
                objectName: "detailLines"
                width: parent.width
                spacing: 4 * view.scaleFactor

                BexaLabel {
                    objectName: "lblAddress"
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    visible: text !== ""
                    styleName: "text14HelveticaNormal"
                    maximumLineCount: 5
                    elide: Text.ElideRight
                    text: rule.addressText
                }
                BexaLabel {
                    objectName: "lblCity"
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    visible: text !== ""
                    styleName: "text14HelveticaNormal"
                    wrapMode: Text.Wrap
                    text: rule.cityLine
                }
                BexaLabel {
                    objectName: "lblPostalCode"
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    visible: text !== ""
                    styleName: "text14HelveticaNormal"
                    wrapMode: Text.Wrap
                    text: rule.postalLine
                }
                // Laid out for the country; nothing fills it.
                BexaLabel {
                    objectName: "lblCountry"
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    visible: text !== ""
                    styleName: "text14HelveticaNormal"
                }
                BexaLabel {
                    objectName: "lblMobile"
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    visible: text !== ""
                    styleName: "text14HelveticaNormal"
                    wrapMode: Text.Wrap
                    text: rule.mobileLine
                }
                BexaLabel {
                    objectName: "lblDayPhone"
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    visible: text !== ""
                    styleName: "text14HelveticaNormal"
                    wrapMode: Text.Wrap
                    text: rule.dayLine
                }
                BexaLabel {
                    objectName: "lblEmail"
                    horizontalAlignment: Text.AlignLeft
                    width: parent.width
                    visible: text !== ""
                    styleName: "text14HelveticaNormal"
                    wrapMode: Text.Wrap
                    text: rule.emailLine
                }
            }

            ContactsNavigator {
                id: contactBar
                objectName: "contactBar"
                anchors.horizontalCenter: parent.horizontalCenter
                userActionType: rule.userActionType
            }

            StyleableButton {
                objectName: "startOrderButton"
                width: parent.width
                label: Texts.customer_detail_start_order
                onClicked: view.startOrder()
            }
        }
    }
}
