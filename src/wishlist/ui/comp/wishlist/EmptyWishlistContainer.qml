import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The panel both bag screens show for an empty bag: a picture (lower for a representative),
// the message and a link to the brochures. Its values are read once, when it is built.
Item {
    id: panel
    objectName: "emptyWishlistContainer"

    property string messageText: ""
    property string browseText: ""
    property int isRep: 0
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property bool builtForRep: false
    property string builtMessage: ""
    property string builtBrowse: ""

    // "browseProducts"; it does not bubble.
    signal browseProducts()

    Component.onCompleted: {
        builtForRep = isRep !== 0
        builtMessage = messageText
        builtBrowse = browseText
    }

    function destroyPanel() {
        builtMessage = ""
        picture.styleName = ""
        panel.visible = false
    }

    StyleableBitmapImage {
        id: picture
        objectName: "emptyPicture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (panel.builtForRep ? 90 : 40) * panel.scaleFactor
        width: 120 * panel.scaleFactor
        height: 120 * panel.scaleFactor
        styleName: "emptyWishlistIcon"
    }

    BexaLabel {
        id: message
        objectName: "emptyMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        anchors.topMargin: 15 * panel.scaleFactor
        width: picture.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text16HelveticaNormal"
        text: panel.builtMessage
    }

    LinkButton {
        id: link
        objectName: "browseLink"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: message.bottom
        anchors.topMargin: 15 * panel.scaleFactor
        themeColor: "black"
        iconType: "arrow_icon_next"
        label: panel.builtBrowse
        Component.onCompleted: isRTL(true)
        onClicked: panel.browseProducts()
    }
}
