import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Search

// One out-of-stock line: its picture, line number, campaign, description and availability,
// with a list arrow; a tap raises ITEM_CLICK with the line on the row. Laid out left to right
// in every market.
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

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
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
        x: row.margin
        y: row.margin
        width: 70 * row.scaleFactor
        height: width
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        source: row.shown.imageSource || ""
    }
    Column {
        id: texts
        x: picture.x + picture.width + row.margin
        y: row.margin
        width: row.width * 0.5
        spacing: 2 * row.scaleFactor

        Text {
            objectName: "lineText"
            visible: row.shown.lineShown === true
            height: visible ? implicitHeight : 0
            textFormat: Text.PlainText
            font.pixelSize: 14 * row.scaleFactor
            font.bold: true
            text: row.shown.lineText || ""
        }
        Text {
            objectName: "campaignText"
            textFormat: Text.PlainText
            font.pixelSize: 12 * row.scaleFactor
            text: row.shown.campaignText || ""
        }
        Text {
            objectName: "description"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.pixelSize: 12 * row.scaleFactor
            text: row.shown.description || ""
        }
        Row {
            objectName: "status"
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
