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
    Row {
        spacing: 15 * lines.scaleFactor
        BexaLabel {
            objectName: "youPayLbl"
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
            text: Texts.ded_you_pay + " " + (lines.texts ? lines.texts.dealPriceText : "")
        }
        BexaLabel {
            objectName: "savePercentageLblTwo"
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
            color: "#ED008C"
            text: lines.texts ? lines.texts.savingLine : ""
        }
    }
}
