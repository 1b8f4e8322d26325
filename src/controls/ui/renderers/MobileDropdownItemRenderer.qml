import QtQuick
import Bexa.Shell
import Bexa.Controls

// A row of the pop-up menu in date mode: the month name, the day and the year of the item's
// date in three columns; with showImage, a small picture and a label instead. The selected row
// is white, the others light grey, under a thin line. Rows run right to left only in a
// right-to-left market that lets drop-downs follow it.
Item {
    id: row
    objectName: "mobileDropdownItemRenderer"

    property var rowData
    property int rowIndex: -1
    property bool selected: false
    property bool showImage: false
    property string labelField: "lineDescTxt"
    property string imageField: "itemImgUrl"
    property real listWidth: width
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool hasData: rowData !== undefined && rowData !== null
    readonly property var dateParts: showImage ? ({})
                                               : DropDownRowRule.dateParts(
                                                     DropDownRowRule.itemLabel(rowData, labelField))
    readonly property alias label: label
    readonly property alias dayLabel: dayLabel
    readonly property alias yearLabel: yearLabel

    signal clicked()

    implicitHeight: Math.max(DropDownRowRule.minimumRowHeight(),
                             label.implicitHeight + 16 * scaleFactor)
    LayoutMirroring.enabled: DropDownRowRule.rowsRightToLeft()
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        visible: row.hasData
        color: row.selected ? "#FFFFFF" : "#EBEBEB"
    }

    Rectangle {
        width: parent.width
        height: 1
        visible: row.hasData
        color: "#C9C9C9"
    }

    Item {
        id: pictureGroup
        anchors.left: parent.left
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 25 * row.scaleFactor
        height: 25 * row.scaleFactor
        visible: row.showImage

        StyleableBitmapImage {
            objectName: "itemImage"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            source: row.showImage ? DropDownRowRule.itemImage(row.rowData, row.imageField) : ""
        }
    }

    BexaLabel {
        id: label
        objectName: "monthLabel"
        anchors.left: parent.left
        anchors.leftMargin: (row.showImage ? 40 : 10) * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: row.showImage ? row.listWidth - 75 * row.scaleFactor : implicitWidth
        horizontalAlignment: Text.AlignHCenter
        styleName: "text14HelveticaNormal"
        text: row.showImage ? DropDownRowRule.shownLabel(row.rowData, row.labelField)
                            : (row.dateParts.month || "")
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    BexaLabel {
        id: dayLabel
        objectName: "dayLabel"
        anchors.left: parent.left
        anchors.leftMargin: 90 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        styleName: "text14HelveticaNormal"
        text: row.showImage ? "" : (row.dateParts.day || "")
        maximumLineCount: 1
    }

    BexaLabel {
        id: yearLabel
        objectName: "yearLabel"
        anchors.left: parent.left
        anchors.leftMargin: 140 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        styleName: "text14HelveticaNormal"
        text: row.showImage ? "" : (row.dateParts.year || "")
        maximumLineCount: 1
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
