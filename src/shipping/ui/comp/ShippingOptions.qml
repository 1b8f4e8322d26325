pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The market's order options of the delivery step, in their fixed order: what the
// representative types or chooses goes straight into the rules, which also restore it.
Column {
    id: options

    property var rules: null
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property string digits: "0123456789"

    spacing: 8 * scaleFactor

    component OptionInput: BexaTextInput {
        width: parent ? parent.width : implicitWidth
        borderVisible: true
    }
    component OptionToggle: MobileButtonToggle {
        property int answer: 0
        signal answered(int value)
        width: 160 * options.scaleFactor
        height: 32 * options.scaleFactor
        // At the start edge of its column: the right one right to left.
        anchors.left: parent ? parent.left : undefined
        yesButtonLabel: Texts.chk_ship_toggle_yes
        noButtonLabel: Texts.chk_ship_toggle_no
        isYesSelected: answer === 1
        isNoSelected: answer === 2
        onChange: answered(isYesSelected ? 1 : (isNoSelected ? 2 : 0))
    }

    ShippingOptionSection {
        objectName: "personalNrSection"
        visible: options.rules.personalNrShown
        text: Texts.chk_ship_prsnl_id_desc
        errorText: options.rules.personalNrError
        OptionInput {
            objectName: "personalNrInput"
            restrict: options.digits
            text: options.rules.personalNr
            onTextEdited: options.rules.personalNr = text
        }
    }
    ShippingOptionSection {
        objectName: "emailSection"
        visible: options.rules.emailShown
        text: Texts.chk_ship_email_desc
        errorText: options.rules.emailError
        OptionInput {
            objectName: "emailInput"
            text: options.rules.email
            onTextEdited: options.rules.email = text
        }
    }
    ShippingOptionSection {
        objectName: "numCustSection"
        visible: options.rules.numCustShown
        text: Texts.chk_ship_num_of_cust
        errorText: options.rules.numCustError
        OptionInput {
            objectName: "numCustInput"
            restrict: options.digits
            text: options.rules.numCust
            onTextEdited: options.rules.numCust = text
        }
    }
    ShippingOptionSection {
        objectName: "proofSection"
        visible: options.rules.proofShown
        text: Texts.chk_ship_proof_of_paymt
        ShippingLabel { text: Texts.chk_ship_amt_paid }
        OptionInput {
            objectName: "pymtAmtInput"
            text: options.rules.pymtAmt
            onTextEdited: options.rules.pymtAmt = text
        }
        ShippingLabel { text: Texts.chk_ship_paymt_date }
        OptionInput {
            objectName: "pymtDtInput"
            text: options.rules.pymtDt
            onTextEdited: options.rules.pymtDt = text
        }
        ShippingLabel { text: Texts.chk_ship_conf_num }
        OptionInput {
            objectName: "pymtRefNrInput"
            text: options.rules.pymtRefNr
            onTextEdited: options.rules.pymtRefNr = text
        }
    }
    ShippingOptionSection {
        objectName: "custLeadsSection"
        visible: options.rules.custLeadsShown
        text: Texts.chk_ship_cust_leads
        OptionToggle {
            objectName: "custLeadsToggle"
            answer: options.rules.custLeads
            onAnswered: (value) => options.rules.custLeads = value
        }
    }
    ShippingOptionSection {
        objectName: "replaceProdSection"
        visible: options.rules.replaceProdShown
        text: Texts.chk_ship_prod_replacement
        OptionToggle {
            objectName: "replaceProdToggle"
            answer: options.rules.replaceProd
            onAnswered: (value) => options.rules.replaceProd = value
        }
    }
    ShippingOptionSection {
        objectName: "potentialCustSection"
        visible: options.rules.potentialCustShown
        text: Texts.chk_ship_potential_clients
        OptionToggle {
            objectName: "potentialCustToggle"
            answer: options.rules.potentialCust
            onAnswered: (value) => options.rules.potentialCust = value
        }
    }
    ShippingOptionSection {
        objectName: "sendReceiptSection"
        visible: options.rules.sendReceiptShown
        text: Texts.chk_ship_paper_receipts
        OptionToggle {
            objectName: "sendReceiptToggle"
            answer: options.rules.sendReceipt
            onAnswered: (value) => options.rules.sendReceipt = value
        }
    }
    ShippingOptionSection {
        objectName: "refundSection"
        visible: options.rules.refundShown
        text: Texts.chk_ship_refund_amt
        errorText: options.rules.refundError
        OptionInput {
            objectName: "refundInput"
            restrict: options.digits
            text: options.rules.refund
            onTextEdited: options.rules.refund = text
        }
    }
    ShippingOptionSection {
        objectName: "paymentRowsSection"
        visible: options.rules.paymentRowsShown
        text: Texts.chk_ship_payment_options
        ShippingRadioRow {
            objectName: "paymentRow0"
            label: Texts.chk_ship_pymnt_within_days
            selected: options.rules.pymntMode === 0
            onTapped: options.rules.selectPaymentRow(0)
        }
        ShippingRadioRow {
            objectName: "paymentRow1"
            label: Texts.chk_ship_pymnt_cash_on_dlvry
            selected: options.rules.pymntMode === 1
            onTapped: options.rules.selectPaymentRow(1)
        }
    }
}
