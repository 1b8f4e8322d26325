import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One deal in the deals list: the name in bold over the pink italic message, the preview
// picture at the leading edge when there is one (anchored, so right to left at the right). A
// sold-out deal of the day is dimmed, stays grey when pressed and opens nothing; any other row
// asks to be opened.
Item {
    id: row

    // The row of the deals screen's model: productName, message, imageUrl, packagedImage, inert.
    property var rowData: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor
    readonly property real imageSide: 50 * scaleFactor
    readonly property bool inert: !!rowData.inert
    readonly property bool hasWebImage: !!rowData.imageUrl
    readonly property bool hasPackagedImage: !hasWebImage && !!rowData.packagedImage
    readonly property bool hasImage: hasWebImage || hasPackagedImage

    signal itemClicked()

    width: ListView.view ? ListView.view.width : 300 * scaleFactor
    height: Math.max(imageSide + 40 * scaleFactor, texts.height + 50 * scaleFactor)

    Rectangle {
        anchors.fill: parent
        color: touch.pressed && !row.inert ? "#FFFFFF" : "#F2F2F2"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#CCCCCC"
    }

    MouseArea {
        id: touch
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: {
            if (!row.inert)
                row.itemClicked()
        }
    }

    Item {
        anchors.fill: parent
        opacity: row.inert ? 0.5 : 1

        CachedImage {
            objectName: "dealImage"
            visible: row.hasWebImage
            anchors.left: parent.left
            anchors.leftMargin: row.gap
            anchors.verticalCenter: parent.verticalCenter
            width: row.imageSide
            height: row.imageSide
            source: row.hasWebImage ? row.rowData.imageUrl : ""
        }
        Image {
            objectName: "packagedDealImage"
            visible: row.hasPackagedImage
            anchors.left: parent.left
            anchors.leftMargin: row.gap
            anchors.verticalCenter: parent.verticalCenter
            width: row.imageSide
            height: row.imageSide
            sourceSize.width: row.imageSide
            sourceSize.height: row.imageSide
            source: row.hasPackagedImage ? row.rowData.packagedImage : ""
        }

        Column {
            id: texts
            anchors.left: parent.left
            anchors.leftMargin: row.hasImage ? 2 * row.gap + row.imageSide : row.gap
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - anchors.leftMargin - row.gap
            spacing: 4 * row.scaleFactor

            BexaLabel {
                objectName: "nameLabel"
                width: parent.width
                styleName: "text14HelveticaBold"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: row.rowData.productName || ""
            }
            BexaLabel {
                objectName: "messageLabel"
                width: parent.width
                styleName: "text12HelveticaNormal"
                textFormat: Text.PlainText
                slanted: true
                color: "#ED008C"
                elide: Text.ElideRight
                text: row.rowData.message || ""
            }
        }
    }
}
