import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Search

// One out-of-stock line: its picture, line number, campaign, description and availability,
// with a list arrow; a tap raises ITEM_CLICK with the line on the row. Laid out from the reading
// edge: right to left in right-to-left markets, as the list around it.
Item {
    id: row
    objectName: "outOfStockItemRenderer"

    property var line: undefined
    property var config: ({})
    property int rowIndex: -1
    property var shown: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 10 * scaleFactor

    function refresh() {
        if (line === undefined || line === null)
            return
        shown = SubstituteLineRule.rowOf(line, config)
    }

    function styleImage(name) {
        void StyleSheet.revision
        return name !== "" && StyleSheet.hasClass(name) ? StyleSheet.image(name) : ""
    }

    onLineChanged: refresh()
    onConfigChanged: refresh()
    Component.onCompleted: refresh()

    width: ListView.view ? ListView.view.width : 0
    height: Math.max(texts.height + 2 * margin + 40 * scaleFactor, picture.height + 2 * margin)

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#DDDDDD"
    }
    Image {
        id: picture
        objectName: "productImage"
        anchors.left: parent.left
        anchors.leftMargin: row.margin
        y: row.margin
        width: 70 * row.scaleFactor
        height: width
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: row.shown.imageSource || ""
    }
    Column {
        id: texts
        anchors.left: picture.right
        anchors.leftMargin: row.margin
        y: row.margin
        width: row.width * 0.5
        spacing: 2 * row.scaleFactor

        Text {
            objectName: "lineText"
            width: parent.width
            // Set, so that it follows the layout's direction rather than the words'.
            horizontalAlignment: Text.AlignLeft
            visible: row.shown.lineShown === true
            height: visible ? implicitHeight : 0
            textFormat: Text.PlainText
            font.pixelSize: 14 * row.scaleFactor
            font.bold: true
            text: row.shown.lineText || ""
        }
        Text {
            objectName: "campaignText"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            font.pixelSize: 12 * row.scaleFactor
            text: row.shown.campaignText || ""
        }
        Text {
            objectName: "description"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: 12 * row.scaleFactor
            text: row.shown.description || ""
        }
        Row {
            objectName: "status"
            // Its own width, from the reading edge of the column.
            anchors.left: parent.left
            visible: row.shown.statusShown === true && (row.shown.indicator || "") !== ""
            spacing: 4 * row.scaleFactor

            Image {
                objectName: "indicator"
                width: 12 * row.scaleFactor
                height: width
                source: row.styleImage(row.shown.indicator || "")
            }
            Text {
                objectName: "statusText"
                textFormat: Text.PlainText
                font.pixelSize: 12 * row.scaleFactor
                color: row.shown.statusColor || "#000000"
                text: row.shown.statusText || ""
            }
        }
    }
    Image {
        objectName: "listArrow"
        mirror: AppConstants.isRtl
        anchors.right: parent.right
        anchors.rightMargin: row.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 12 * row.scaleFactor
        height: 20 * row.scaleFactor
        fillMode: Image.PreserveAspectFit
        source: row.styleImage("blackListDecorator")
    }
    MouseArea {
        objectName: "rowTap"
        anchors.fill: parent
        onClicked: ComponentEvents.raise(row, ItemAvailabilityDetailsEvent.ITEM_CLICK, row.line)
    }
}
