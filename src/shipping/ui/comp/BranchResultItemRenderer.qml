import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// One branch of the result list: name, distance (hidden without one), city and province, and
// the arrow on the trailing side. A tap anywhere raises itemClick with the row's record.
Item {
    id: row
    objectName: "branchRow"

    property var branch: ({})
    // As the result screen words them.
    property string distanceLine: ""
    property string cityLine: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal itemClick(var branch)

    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    height: lines.height + 20 * scaleFactor

    Column {
        id: lines
        anchors.left: parent.left
        anchors.right: arrow.left
        anchors.leftMargin: 15 * row.scaleFactor
        anchors.rightMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.scaleFactor

        BexaLabel {
            objectName: "nameLabel"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            styleName: "text14HelveticaBold"
            text: row.branch.branchNm || ""
        }
        BexaLabel {
            objectName: "distanceLabel"
            width: parent.width
            visible: row.distanceLine !== ""
            textFormat: Text.PlainText
            styleName: "text13HelveticaNormal"
            text: row.distanceLine
        }
        BexaLabel {
            objectName: "cityLabel"
            width: parent.width
            visible: row.cityLine !== ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            styleName: "text13HelveticaNormal"
            text: row.cityLine
        }
    }

    BexaLabel {
        id: arrow
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text16HelveticaNormal"
        text: AppConstants.isRtl ? "\u2039" : "\u203A"
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#DDDDDD"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.itemClick(row.branch)
    }
}
