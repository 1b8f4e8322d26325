import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Controls

// The heading block of a mini panel: the invitation, then "Campaign" and the number.
Column {
    id: heading

    property string campaignNumber: ""
    property int headingLines: 1
    property int alignment: Text.AlignHCenter

    BexaLabel {
        objectName: "miniHeading"
        width: heading.width
        horizontalAlignment: heading.alignment
        wrapMode: heading.headingLines > 1 ? Text.Wrap : Text.NoWrap
        maximumLineCount: heading.headingLines
        elide: Text.ElideRight
        styleName: "text14HelveticaBold"
        text: Texts.download_button_full_brochure
    }

    BexaLabel {
        objectName: "miniCampaign"
        width: heading.width
        horizontalAlignment: heading.alignment
        styleName: "text12HelveticaNormal"
        text: Texts.brochures_footer + " " + MarketDigits.of(String(heading.campaignNumber))
    }
}
