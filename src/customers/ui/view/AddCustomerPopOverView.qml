import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// Stands in for the add-customer form until the customers feature builds it, in the one mode
// the customer up-sync opens it in ("sync_manager"): the customer the gateway refused, each
// field with the gateway's error under it, the error that names no field, and the button that
// drops the customer (the up-sync then sends the others).
PopOverView {
    id: view
    objectName: "addCustomerPopOverView"
    screenName: "customer_add"
    viewPageName: "CustomerList:AddCustomer"
    viewSection: "CustomerList"

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property var customer: popData ? popData : ({})
    readonly property var fieldNames: Object.keys(customer).filter(name => name !== "uid")

    AddCustomerPresentationModel {
        id: pm
    }

    BusListener {
        eventClass: "PopOverViewEvent"
        type: "pop_overview_close"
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
        anchors.bottom: dropButton.top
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
                    required property string modelData
                    width: fields.width

                    BexaLabel {
                        objectName: "field_" + parent.modelData
                        width: parent.width
                        styleName: "text14HelveticaNormal"
                        text: parent.modelData + ": " + String(view.customer[parent.modelData])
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

    StyleableButton {
        id: dropButton
        objectName: "cancelButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 20 * view.scaleFactor
        label: Texts.global_button_cancel
        onClicked: {
            pm.abandonSyncCustomer()
            view.close()
        }
    }
}
