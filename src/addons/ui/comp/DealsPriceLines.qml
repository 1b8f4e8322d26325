import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The price lines of a deal pop-over: regular price, customer price (only above 0), and the
// you-pay line with the saving beside it.
Column {
    id: lines

    // The pop-over's DealsDetailPM.
    property var texts: null
    readonly property real scaleFactor: StyleSheet.scaleFactor

    spacing: 4 * scaleFactor

    BexaLabel {
        objectName: "regularPriceLbl"
        width: parent.width
        styleName: "text12HelveticaNormal"
        textFormat: Text.PlainText
        text: Texts.ded_reg_price + " " + (lines.texts ? lines.texts.retailPriceText : "")
    }
    BexaLabel {
        objectName: "customerPriceLbl"
        width: parent.width
        visible: !!lines.texts && lines.texts.showsCustomerPrice
        styleName: "text12HelveticaNormal"
        textFormat: Text.PlainText
        text: Texts.ded_cust_price + " " + (lines.texts ? lines.texts.customerPriceText : "")
    }
    // The saving stays beside the you-pay text and wraps in what is left of the line, so a
    // longer market word does not run past the window.
    Row {
        id: payRow
        width: parent.width
        spacing: 15 * lines.scaleFactor
        BexaLabel {
            id: youPay
            objectName: "youPayLbl"
            width: Math.min(implicitWidth, payRow.width / 2)
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: Texts.ded_you_pay + " " + (lines.texts ? lines.texts.dealPriceText : "")
        }
        BexaLabel {
            objectName: "savePercentageLblTwo"
            width: payRow.width - youPay.width - payRow.spacing
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#ED008C"
            text: lines.texts ? lines.texts.savingLine : ""
        }
    }
}
