import QtQuick
import Bexa.Shell
import Bexa.Controls

// One title and body of the help screen, both plain text.
Column {
    id: section
    objectName: "helpSection"

    property string title: ""
    property string body: ""

    spacing: 5 * StyleSheet.scaleFactor

    BexaLabel {
        objectName: "sectionTitle"
        width: section.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text16HelveticaBold"
        text: section.title
    }

    BexaLabel {
        objectName: "sectionBody"
        width: section.width
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: section.body
    }
}
