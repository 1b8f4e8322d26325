import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// Stands in for the in-app and social share browsers until the web content feature builds
// them: a header with the title and a close icon, then the HTML text (legal notice, terms) or
// the address it would load, and the footer text when asked for. Only the HTML text is rich
// text; links in it are not followed.
PopOverView {
    id: browser
    objectName: "placeholderBrowserView"

    property string title: ""
    property string url: ""
    property string txt: ""
    property string share_url: ""
    property bool hasFooter: false
    property string footerText: ""
    property bool showDashboard: false
    // "ltr" keeps the browser left to right in a right-to-left market.
    property string layoutDirection: ""

    readonly property real scaleFactor: StyleSheet.scaleFactor

    LayoutMirroring.enabled: layoutDirection === "ltr" ? false : AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    function closeBrowser() {
        if (showDashboard)
            Bus.raise(InAppBrowserEvent.SHOW_ORDER_DASHBOARD)
        close()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Item {
        id: header
        anchors.top: parent.top
        width: parent.width
        height: 48 * browser.scaleFactor

        BexaLabel {
            objectName: "titleLabel"
            anchors.centerIn: parent
            width: parent.width - 100 * browser.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            styleName: "text16HelveticaNormal"
            text: browser.title
        }
        IconButton {
            objectName: "closeButton"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 5 * browser.scaleFactor
            styleName: "iconCloseButton"
            onClicked: browser.closeBrowser()
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        width: parent.width
        contentHeight: page.height
        clip: true

        Text {
            id: page
            objectName: "pageText"
            x: 10 * browser.scaleFactor
            width: parent.width - 20 * browser.scaleFactor
            wrapMode: Text.Wrap
            textFormat: browser.txt !== "" ? Text.RichText : Text.PlainText
            text: browser.txt !== "" ? browser.txt
                                      : (browser.url !== "" ? browser.url : browser.share_url)
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 65 * browser.scaleFactor
        visible: browser.hasFooter
        color: "#F1F1F1"

        BexaLabel {
            objectName: "footerLabel"
            anchors.fill: parent
            anchors.margins: 10 * browser.scaleFactor
            wrapMode: Text.WordWrap
            styleName: "text12HelveticaNormal"
            text: browser.footerText
        }
    }
}
