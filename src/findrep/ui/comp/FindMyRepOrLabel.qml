import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Controls

// The "or" between two ways of finding one's representative.
BexaLabel {
    width: parent ? parent.width : 0
    styleName: "text14HelveticaBold"
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    text: Texts.find_rep_or_header
}
