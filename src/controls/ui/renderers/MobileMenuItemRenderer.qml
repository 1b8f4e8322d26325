import QtQuick
import Bexa.Shell
import Bexa.Controls

// A row of the pop-up menu: its label (and picture, with showImage) on white with the selected
// mark when it is the selected row, on light grey otherwise, under a thin line. The menu hands
// each row its item and its own showImage, labelField and imageField. Rows run right to left
// only in a right-to-left market that lets drop-downs follow it.
Item {
    id: row
    objectName: "mobileMenuItemRenderer"

    property var rowData
    property int rowIndex: -1
    property bool selected: false
    property bool showImage: false
    property string labelField: "lineDescTxt"
    property string imageField: "itemImgUrl"
    property real listWidth: width
    property string styleName: "mobileMenuItemRenderer"
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool hasData: rowData !== undefined && rowData !== null
    readonly property alias label: label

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

    Image {
        id: selectedMark
        objectName: "selectedMark"
        anchors.right: parent.right
        anchors.rightMargin: 20 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth * row.scaleFactor
        height: implicitHeight * row.scaleFactor
        visible: row.hasData && row.selected
        source: {
            void StyleSheet.revision
            return StyleSheet.image(row.styleName, "selectedImage")
        }
    }

    StyleableBitmapImage {
        id: picture
        objectName: "itemImage"
        anchors.left: parent.left
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 25 * row.scaleFactor
        height: 25 * row.scaleFactor
        fillMode: Image.PreserveAspectFit
        visible: row.showImage
        source: row.showImage ? DropDownRowRule.itemImage(row.rowData, row.imageField) : ""
    }

    BexaLabel {
        id: label
        objectName: "rowLabel"
        anchors.left: row.showImage ? picture.right : parent.left
        anchors.leftMargin: (row.showImage ? 5 : 10) * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: row.showImage
               ? row.listWidth - selectedMark.width - picture.width - 50 * row.scaleFactor
               : Math.min(implicitWidth, row.width - selectedMark.width - 40 * row.scaleFactor)
        styleName: "text14HelveticaNormal"
        text: DropDownRowRule.shownLabel(row.rowData, row.labelField)
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
