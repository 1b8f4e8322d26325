import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// Stands in for the add-customer form until the customers feature builds it, in the one mode
// the customer up-sync opens it in ("sync_manager"): the customer the gateway refused, each
// field editable with the gateway's error under it, the error that names no field, the button
// that sends the corrected customer and the one that drops it (confirmed once edited; the
// up-sync then sends the others).
PopOverView {
    id: view
    objectName: "addCustomerPopOverView"
    screenName: "customer_add"
    viewPageName: "CustomerList:AddCustomer"
    viewSection: "CustomerList"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property var customer: popData ? popData : ({})
    readonly property var fieldNames: Object.keys(customer).filter(
                                          name => name !== "uid" && name !== "id")
    // Field name → the text typed in it.
    property var edits: ({})
    readonly property bool isFormEdited: Object.keys(edits).some(
                                             name => edits[name] !== String(customer[name]))

    function formValues() {
        const values = {}
        for (const name of fieldNames)
            values[name] = name in edits ? edits[name] : customer[name]
        return values
    }

    AddCustomerPresentationModel {
        id: pm
        onLeft: view.close()
    }

    BusListener {
        event: PopOverViewEvent.POP_OVERVIEW_CLOSE
        onReceived: view.close()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Flickable {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: 20 * view.scaleFactor
        contentHeight: fields.height
        clip: true

        Column {
            id: fields
            width: parent.width
            spacing: 8 * view.scaleFactor

            BexaLabel {
                objectName: "lblGlobalError"
                width: parent.width
                wrapMode: Text.WordWrap
                styleName: "text14HelveticaNormal"
                color: "#F30129"
                visible: text !== ""
                text: pm.globalError
            }

            Repeater {
                model: view.fieldNames

                Column {
                    id: fieldRow
                    required property string modelData
                    width: fields.width

                    BexaLabel {
                        width: parent.width
                        styleName: "text12HelveticaNormal"
                        text: parent.modelData
                    }
                    Rectangle {
                        width: parent.width
                        height: 36 * view.scaleFactor
                        border.color: "#CCCCCC"

                        TextInput {
                            objectName: "field_" + fieldRow.modelData
                            anchors.fill: parent
                            anchors.margins: 8 * view.scaleFactor
                            verticalAlignment: TextInput.AlignVCenter
                            clip: true
                            text: String(view.customer[fieldRow.modelData])
                            onTextEdited: {
                                const changed = Object.assign({}, view.edits)
                                changed[fieldRow.modelData] = text
                                view.edits = changed
                            }
                        }
                    }
                    BexaLabel {
                        objectName: "error_" + parent.modelData
                        width: parent.width
                        wrapMode: Text.WordWrap
                        styleName: "text12HelveticaNormal"
                        color: "#F30129"
                        visible: text !== ""
                        text: pm.fieldErrors[parent.modelData] || ""
                    }
                }
            }
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 20 * view.scaleFactor
        spacing: 20 * view.scaleFactor

        StyleableButton {
            objectName: "cancelButton"
            label: Texts.global_button_cancel
            onClicked: pm.cancelSyncCustomer(view.isFormEdited)
        }
        StyleableButton {
            objectName: "saveButton"
            label: Texts.customer_add_add
            onClicked: pm.saveSyncCustomer(view.formValues())
        }
    }
}
