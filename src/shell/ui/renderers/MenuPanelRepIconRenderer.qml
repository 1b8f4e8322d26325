import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The profile row on top of the menu: the representative's photo, name and arrow; for a
// customer's own representative a "shopping with" line above the name. An empty photo address,
// or one that fails to load, hides the photo and the labels start at the leading edge.
Item {
    id: row

    property var entry
    property int rowIndex: -1
    property bool highlighted: false
    property MenuPanel panel
    // Set by the panel when it makes the row.
    property int isRep: 0
    property string txtShoppingWith: ""
    property string labelText: ""
    property string arrowStyle: MenuRowRules.arrowStyle()
    // undefined: no image member (the placeholder picture); "": no photo.
    property var imageAddress: undefined
    readonly property bool lit: highlighted || hitMask.pressed
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url photoSource: imageAddress === "" ? "" : addressUrl(imageAddress)
    // Web photos come through the app's shared image cache; files and the placeholder directly.
    readonly property bool webPhoto: /^https?:/i.test(String(photoSource))
    readonly property bool photoShown: imageAddress !== ""
                                       && (webPhoto ? webImage.status !== CachedImage.Error
                                                    : fileImage.status !== Image.Error)

    function addressUrl(address) {
        if (address === undefined || address === null)
            return StyleSheet.image("menuPanelRenderer", "repPhotoIcon")
        return MenuRowRules.photoUrl(String(address))
    }

    onEntryChanged: {
        if (!entry)
            return
        labelText = entry.Label === undefined ? "" : entry.Label
        imageAddress = entry.image === null ? undefined : entry.image
        arrowStyle = MenuRowRules.arrowStyle()
    }

    width: parent ? parent.width : 0
    height: 72 * scaleFactor

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        visible: row.lit
        color: "#ED008C"
    }

    // A file photo in app storage draws through a plain Image (the shared picture cache loads
    // web addresses only); a web photo goes through the shared cache.
    Item {
        id: photo
        objectName: "photo"

        // The address shown, whichever of the two draws it.
        readonly property url source: row.photoSource

        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 40 * row.scaleFactor
        height: 40 * row.scaleFactor
        visible: row.photoShown

        Image {
            id: fileImage
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            smooth: true
            visible: !row.webPhoto
            source: row.webPhoto ? "" : row.photoSource
        }

        CachedImage {
            id: webImage
            anchors.fill: parent
            visible: row.webPhoto
            source: row.webPhoto ? row.photoSource : ""
        }
    }

    Column {
        id: labels
        objectName: "labels"
        anchors.left: parent.left
        anchors.leftMargin: row.photoShown ? 70 * row.scaleFactor : 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - (row.photoShown ? 100 * row.scaleFactor : 60 * row.scaleFactor) - arrow.width
        spacing: 2 * row.scaleFactor

        BexaLabel {
            objectName: "shoppingWith"
            visible: row.isRep === 0
            styleName: "text12HelveticaNormal"
            color: row.lit ? "#FFFFFF" : "#000000"
            text: row.txtShoppingWith
        }

        BexaLabel {
            objectName: "name"
            width: labels.width
            elide: Text.ElideRight
            styleName: "text15HelveticaBold"
            // Explicit, so right-to-left layouts align it to the leading edge too.
            horizontalAlignment: Text.AlignLeft
            color: row.lit ? "#FFFFFF" : "#000000"
            text: row.labelText
        }
    }

    Image {
        id: arrow
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 8 * row.scaleFactor
        height: 14 * row.scaleFactor
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        source: {
            void StyleSheet.revision
            return StyleSheet.image("menuPanelRenderer", row.arrowStyle)
        }
    }

    Rectangle {
        objectName: "separator"
        y: row.height - 1
        width: row.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }

    MouseArea {
        id: hitMask
        objectName: "hitMask"
        anchors.fill: parent
        onClicked: {
            if (row.panel)
                row.panel.releaseRow(row.rowIndex)
        }
    }
}
