import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The campaign header of the search results: the campaign centred, its number of matches at
// the end side. It keeps a left-to-right layout in right-to-left markets; a tap raises nothing.
Item {
    id: header
    objectName: "searchHeaderRenderer"

    property string txtCampaign: ""
    property string txtTotal: ""
    property real campaignNumber: 0
    property int totalItems: 0
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias campaignLabel: campaignLabel
    readonly property alias totalLabel: totalLabel

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    width: ListView.view ? ListView.view.width : 0
    height: 30 * scaleFactor

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: {
            void StyleSheet.revision
            return StyleSheet.color("headerBackColor", "backgroundColor", "#7F7F7F")
        }
    }

    BexaLabel {
        id: campaignLabel
        objectName: "campaignLabel"
        anchors.centerIn: parent
        styleName: "text14HelveticaBold"
        color: "#FFFFFF"
        textFormat: Text.PlainText
        text: header.txtCampaign + MarketDigits.of(String(header.campaignNumber))
    }

    BexaLabel {
        id: totalLabel
        objectName: "totalLabel"
        anchors.verticalCenter: parent.verticalCenter
        x: AppConstants.isRtl ? 10 * header.scaleFactor
                               : parent.width - width - 10 * header.scaleFactor
        styleName: "text12HelveticaNormal"
        color: "#FFFFFF"
        textFormat: Text.PlainText
        text: MarketDigits.of(String(header.totalItems)) + " " + header.txtTotal
    }
}
