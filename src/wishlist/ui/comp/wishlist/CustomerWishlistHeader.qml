import QtQuick
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The band over the customer's bag: the representative's name, or, for a customer without one,
// the find-a-representative band. Its values are read once, when the band is built.
Item {
    id: header
    objectName: "customerWishlistHeader"

    property int hasRep: 0
    property string repName: ""
    property string txtSubmitWishlist: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    // The values as they were when the band was built.
    property bool builtWithRep: false
    property string builtName: ""
    property string builtText: ""
    readonly property url findRepBandUrl:
        "qrc:/qt/qml/Bexa/Brochure/Viewer/ui/comp/brochure/FindARepOverlay.qml"

    signal findRep()

    // The find-a-representative band is as high as the one under the spread's products.
    height: (builtWithRep ? 50 : 52) * scaleFactor

    Component.onCompleted: {
        builtWithRep = hasRep !== 0
        builtName = repName
        builtText = txtSubmitWishlist
        if (!builtWithRep)
            band.setSource(findRepBandUrl, { txtSubmitWishlist: builtText })
    }

    function destroyHeader() {
        band.source = ""
        header.visible = false
    }

    // The band belongs to the brochure viewer; it is made by name.
    Loader {
        id: band
        objectName: "findRepBand"
        width: header.width
        height: header.height
        active: !header.builtWithRep
    }
    ComponentListener {
        target: band.item
        enabled: band.item !== null
        event: FindARepOverlayEvents.FIND_A_REP
        onReceived: header.findRep()
    }

    Rectangle {
        objectName: "repBackground"
        anchors.fill: parent
        visible: header.builtWithRep
        color: "#F4F4F4"

        StyleableBitmapImage {
            id: repIcon
            objectName: "repIcon"
            anchors.left: parent.left
            anchors.leftMargin: 10 * header.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * header.scaleFactor
            height: 32 * header.scaleFactor
            styleName: "defaultRepIcon"
        }
        BexaLabel {
            objectName: "repNameLabel"
            anchors.left: repIcon.right
            anchors.leftMargin: 10 * header.scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 10 * header.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            styleName: "text14HelveticaBold"
            text: header.builtName
        }
    }
}
