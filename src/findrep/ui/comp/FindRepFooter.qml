import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The banner under the search forms: a rounded box with a label of at most two lines and an
// arrow at its end. The whole banner is one tap target; its screen sets the label and decides
// what a tap does.
Rectangle {
    id: footer
    objectName: "findRepFooter"

    property string label: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias labelField: labelField

    signal clicked()

    width: parent ? parent.width : 300
    height: Math.max(60 * scaleFactor, labelField.implicitHeight + 20 * scaleFactor)
    radius: 9 * scaleFactor
    color: "#F4F4F4"
    border.width: 1
    border.color: "#D5D5D5"

    BexaLabel {
        id: labelField
        objectName: "footerLabel"
        anchors.left: parent.left
        anchors.leftMargin: 15 * footer.scaleFactor
        anchors.right: arrow.left
        anchors.rightMargin: 10 * footer.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text14HelveticaBold"
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: footer.label
    }
    BexaLabel {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 15 * footer.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text16HelveticaBold"
        color: "#ED008C"
        text: AppConstants.isRtl ? "\u2039" : "\u203A"
    }
    HitArea {
        objectName: "footerHitArea"
        anchors.fill: parent
        onClicked: footer.clicked()
    }
}
