import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Customers

// The one form through which a customer record is made or changed, over the market's customer
// field list. Two layouts: the representative's (from the customer list or details, add or edit
// texts) and the contact layout (the customer's contact information from the bag, or the
// customer the up-sync could not send), where nothing is saved until the terms are ticked. The
// opener sets the mode fields and calls open(); the rules live in the presentation model.
PopOverView {
    id: view
    objectName: "addCustomerPopOverView"
    screenName: "customer_add"
    viewPageName: "CustomerList:AddCustomer"
    viewSection: "CustomerList"
    closeKeyboardOnTap: true

    // Set by the opener before open().
    property bool isFromCustomerList: false
    property bool isEditMode: false
    property bool isViewFromWishlist: false
    property string customerNewEmail: ""

    // The layout taken on activation.
    property bool contactLayout: true
    property bool editTexts: false
    property bool fromWishlist: false
    property bool termsAccepted: false
    property real rememberedHeight: 0
    readonly property bool canSave: !contactLayout || termsAccepted
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property alias mobileForm: mobileForm

    function activate() {
        rememberedHeight = height
        pm.openFrom = openFrom
        pm.viewOpenFrom = viewOpenFrom
        contactLayout = !isFromCustomerList || isViewFromWishlist
        editTexts = !contactLayout && isEditMode
        isEditMode = false
        isFromCustomerList = false
        if (popData)
            mobileForm.formData = pm.takeRecord(popData)
        mobileForm.dataProvider = pm.customerFields()
    }

    function formCreated() {
        if (fromWishlist) {
            const email = mobileForm.itemByName("emailAddrTxt")
            if (email)
                email.text = customerNewEmail
        }
        if (pm.isSyncReentry())
            pm.showSyncError()
    }

    function saveForm() {
        if (!canSave)
            return
        view.forceActiveFocus()
        if (!mobileForm.validateAll()) {
            pm.trackInvalidForm(viewSection, viewPageName)
            globalErrorText.text = Texts.customer_add_global_error
            flick.contentY = 0
            return
        }
        pm.save(mobileForm.formData)
        globalErrorText.text = ""
    }

    function showErrors() {
        globalErrorText.text = pm.globalError
        const pieces = pm.fieldErrors
        for (let i = 0; i < pieces.length; ++i)
            mobileForm.showErrorByName(pieces[i].name, pieces[i].message)
        if (pm.globalError !== "")
            flick.contentY = 0
    }

    onPopOverViewEvent: (type) => {
        if (type === "popOverViewActivated")
            view.activate()
    }
    // Before open() records the page load, so that it carries the bag's names.
    function takeWishlistNames() {
        if (!isViewFromWishlist || fromWishlist)
            return
        fromWishlist = true
        viewSection = "WishList"
        viewPageName = "Wishtlist:CreateNewProfile"
        viewData = ({})
    }

    Component.onCompleted: takeWishlistNames()
    onIsViewFromWishlistChanged: takeWishlistNames()

    AddCustomerPresentationModel {
        id: pm
        onErrorsChanged: view.showErrors()
        onLeaving: {
            view.close()
            view.raiseEvent(PopOverViewEvent.CANCEL.type)
        }
    }

    BusListener {
        event: PopOverViewEvent.POP_OVERVIEW_CLOSE
        enabled: view.isOpen
        onReceived: view.close()
    }
    BusListener {
        event: CustomerViewEvent.HIDE_ADD_CUSTOMER_FORM
        enabled: view.isOpen
        onReceived: {
            view.close()
            pm.saved(view.fromWishlist)
        }
    }
    BusListener {
        event: CustomerViewEvent.SHOW_ERROR_MSG
        enabled: view.isOpen
        onReceived: (data) => pm.showSaveError(String(data))
    }

    // The soft keyboard shortens the pop-over while it is up.
    Connections {
        target: Qt.inputMethod
        function onKeyboardRectangleChanged() {
            if (view.rememberedHeight <= 0)
                return
            const keyboard = Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0 /* qmllint disable type */ // Qt.inputMethod is the QInputMethod; Qt 6.4's type data gives it as QObject
            view.height = view.rememberedHeight - keyboard
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: view.contactLayout ? Texts.wishlist_new_email_modal_header
                                       : (view.editTexts ? Texts.cp_editrep_page_title
                                                         : Texts.customer_add_header)
        onCancelButtonHandler: pm.cancel(mobileForm.isFormEdited())
        onSaveButtonHandler: view.saveForm()
        Binding {
            target: header.saveButton
            property: "enabled"
            value: view.canSave
        }
    }

    BexaFlickable {
        id: flick
        objectName: "flick"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 40 * view.scaleFactor
        clip: true

        Column {
            id: content
            x: 20 * view.scaleFactor
            y: 16 * view.scaleFactor
            width: parent.width - 40 * view.scaleFactor
            spacing: 12 * view.scaleFactor

            Column {
                objectName: "lblGlobalError"
                width: parent.width
                visible: globalErrorText.text !== ""

                BexaLabel {
                    id: globalErrorText
                    objectName: "lblGlobalErrorText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    styleName: "text14HelveticaNormal"
                    color: "#F30129"
                }
                BexaLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    styleName: "text12HelveticaNormal"
                    color: "#F30129"
                    text: view.contactLayout ? Texts.wishlist_create_profile_error_info
                                             : Texts.customer_add_errorInformation
                }
            }

            BexaLabel {
                objectName: "lblInformation"
                width: parent.width
                wrapMode: Text.WordWrap
                styleName: "text14HelveticaNormal"
                visible: !view.editTexts
                text: view.contactLayout ? Texts.wishlist_create_profile_create
                                         : Texts.customer_add_subtext
            }
            BexaLabel {
                objectName: "lblLegal"
                width: parent.width
                wrapMode: Text.WordWrap
                styleName: "text12HelveticaNormal"
                visible: view.contactLayout
                text: Texts.wishlist_create_legal
            }
            BexaLabel {
                objectName: "lblSection"
                width: parent.width
                wrapMode: Text.WordWrap
                styleName: "text16HelveticaBold"
                text: view.contactLayout ? Texts.wishlist_create_enter_contact
                                         : (view.editTexts ? Texts.cp_editrep_page_header
                                                           : Texts.customer_add_subheader1)
            }
            BexaLabel {
                objectName: "lblRequired"
                width: parent.width
                wrapMode: Text.WordWrap
                styleName: "text12HelveticaNormal"
                visible: !view.editTexts
                text: Texts.customer_add_subheader2
            }

            MobileForm {
                id: mobileForm
                objectName: "mobileForm"
                onFormCreationComplete: view.formCreated()
            }

            Row {
                objectName: "termsRow"
                width: parent.width
                spacing: 10 * view.scaleFactor
                visible: view.contactLayout

                MobileCheckBox {
                    id: termsCheck
                    objectName: "termsCheck"
                    onSelectionChange: view.termsAccepted = selected
                }
                BexaLabel {
                    width: parent.width - termsCheck.width - parent.spacing
                    anchors.verticalCenter: termsCheck.verticalCenter
                    wrapMode: Text.WordWrap
                    styleName: "text14HelveticaNormal"
                    text: Texts.wishlist_create_profile_terms
                }
            }

            LinkButton {
                objectName: "privacyLink"
                // Anchored, so that right to left it stands at the right.
                anchors.left: parent.left
                label: Texts.global_privacy
                themeColor: "black"
                labelStyleName: "text14HelveticaNormal"
                onClicked: Bus.raise(AppEvent.OPEN_PRIVACY_STATEMENTS)
            }

            StyleableButton {
                objectName: "addButton"
                width: parent.width
                enabled: view.canSave
                opacity: enabled ? 1 : 0.4
                label: view.contactLayout ? Texts.wishlist_create_profile_submit
                                          : (view.editTexts ? Texts.settings_edit_save
                                                            : Texts.customer_add_add)
                onClicked: view.saveForm()
            }

            StyleableButton {
                objectName: "cancelButton"
                width: parent.width
                visible: view.editTexts
                label: Texts.settings_customer_cancel
                onClicked: pm.cancel(mobileForm.isFormEdited())
            }
        }
    }
}
