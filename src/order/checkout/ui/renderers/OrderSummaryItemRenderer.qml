import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One add-on step row of the order summary and the review: its status icon, title, up to two
// subtitles (the first in the warning colour when the row asks for it) and the arrow; the
// background shows the selection. A tap raises tapped().
Item {
    id: row

    property var rowData: ({})
    property bool selected: false
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property string subtitle: rowData.subtitle || ""
    readonly property string secondSubtitle: rowData.secondSubtitle || ""

    signal tapped()

    height: 75 * scaleFactor
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        color: row.selected ? "#F1F1F1" : "#FFFFFF"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }
    StyleableBitmapImage {
        id: indicator
        objectName: "indicator"
        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * row.scaleFactor
        height: width
        sourceSize.width: width
        sourceSize.height: height
        styleName: row.rowData.indicatorStyle || "lightGreyIndicatorIcon"
    }
    Column {
        objectName: "texts"
        anchors.left: indicator.right
        anchors.leftMargin: 12 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: row.width * 0.7
        spacing: 5 * row.scaleFactor
        BexaLabel {
            objectName: "title"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            styleName: "text16HelveticaBold"
            text: row.rowData.title || ""
        }
        BexaLabel {
            objectName: "subtitle"
            width: parent.width
            visible: row.subtitle !== ""
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            color: row.rowData.showBrochPackWarning === 1 ? "#F30129" : "#999999"
            text: row.subtitle
        }
        BexaLabel {
            objectName: "secondSubtitle"
            width: parent.width
            visible: row.secondSubtitle !== ""
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            color: "#999999"
            text: row.secondSubtitle
        }
    }
    StyleableBitmapImage {
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 10 * row.scaleFactor
        height: 16 * row.scaleFactor
        fillMode: Image.PreserveAspectFit
        styleName: "rightArrowBlack"
    }
    TapHandler {
        onTapped: row.tapped()
    }
}
