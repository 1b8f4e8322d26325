import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// A one-off delivery address, entered in the market's temporary address form (in RO narrowed
// by the order type). Continue hands a valid address to the opener and leaves the form open:
// the opener closes it once the address is applied, or marks the field the gateway refused.
PopOverView {
    id: view
    objectName: "temporaryAddressPopOverView"
    screenName: "temporary_address"
    viewPageName: "Edit Shipping:Edit Temporary Address"
    viewSection: "Edit Temporary Address"
    viewClassName: "TemporaryAddressPopOverView"
    closeKeyboardOnTap: true

    // The edit pop-over's model: the form's fields and address filter.
    property var editModel: null
    property bool activated: false
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias mobileForm: mobileForm
    readonly property real spacerHeight: (Qt.inputMethod.visible ? 300 : 25) * scaleFactor /* qmllint disable type */ // Qt.inputMethod is the QInputMethod; Qt 6.4's type data gives it as QObject

    // The entered address (a DeliveryAddressVO), for the opener.
    signal tempAddressSelected(var address)

    function activate() {
        if (activated || !editModel)
            return
        activated = true
        mobileForm.addrFilterData = editModel.temporaryAddressFilter()
        mobileForm.dataProvider = editModel.temporaryAddressFields()
    }

    function continueForm() {
        view.forceActiveFocus()
        if (!mobileForm.validateAll())
            return
        view.tempAddressSelected(editModel.enteredAddress(mobileForm.formData))
    }

    function doClose() {
        Bus.raise(ShippingAddressEvent.POP_UP_CLOSED)
        close()
    }

    onPopOverViewEvent: (type) => {
        if (type === "popOverViewActivated")
            view.activate()
    }
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    PopViewHeader {
        id: header
        objectName: "header"
        width: parent.width
        headerText: Texts.chk_tempaddr_page_title
        showActionButton: false
        onCancelButtonHandler: view.doClose()
    }

    BexaFlickable {
        id: flick
        objectName: "flick"
        visible: view.activated
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height
        clip: true

        Column {
            id: content
            x: 16 * view.scaleFactor
            y: 16 * view.scaleFactor
            width: parent.width - 32 * view.scaleFactor
            spacing: 12 * view.scaleFactor

            MobileForm {
                id: mobileForm
                objectName: "temporaryAddressForm"
                width: parent.width
            }
            StyleableButton {
                objectName: "continueButton"
                width: parent.width
                height: 40 * view.scaleFactor
                label: Texts.gco_btn_continue
                onClicked: view.continueForm()
            }
            Item {
                objectName: "keyboardSpacer"
                width: parent.width
                height: view.spacerHeight
            }
        }
    }
}
