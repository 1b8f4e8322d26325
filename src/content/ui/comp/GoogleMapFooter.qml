import QtQuick
import Bexa.Shell
import Bexa.Controls

// The band of explanatory text under a map page; a text longer than the band scrolls.
Item {
    id: footer
    objectName: "googleMapFooter"

    property string footerText: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    Rectangle {
        anchors.fill: parent
        color: "#F1F1F1"
    }

    BexaFlickable {
        id: scroller
        objectName: "footerScroller"
        anchors.fill: parent
        anchors.margins: 10 * footer.scaleFactor
        contentHeight: label.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        BexaLabel {
            id: label
            objectName: "footerLabel"
            width: scroller.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: footer.footerText
        }
    }
}
