import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A short menu row for the utility entries: the icon of the entry's Type before the label.
Item {
    id: row

    property var entry
    property int rowIndex: -1
    property bool highlighted: false
    property MenuPanel panel
    property string labelText: ""
    property string iconStyle: ""
    readonly property bool lit: highlighted || hitMask.pressed
    readonly property real scaleFactor: StyleSheet.scaleFactor

    onEntryChanged: {
        if (!entry)
            return
        labelText = entry.Label === undefined ? "" : entry.Label
        iconStyle = MenuRowRules.iconStyle(entry.Type === undefined ? "" : entry.Type)
    }

    width: parent ? parent.width : 0
    height: 42.5 * scaleFactor

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: row.lit ? "#ED008C" : "#CCCCCC"
    }

    Image {
        id: icon
        objectName: "icon"
        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        smooth: true
        visible: row.iconStyle !== ""
        source: {
            void StyleSheet.revision
            return row.iconStyle === "" ? "" : StyleSheet.image("menuPanelRenderer", row.iconStyle)
        }
    }

    BexaLabel {
        objectName: "label"
        anchors.left: parent.left
        anchors.leftMargin: (icon.visible ? icon.width : 0) + 30 * row.scaleFactor
        y: (2.5 * row.scaleFactor + row.height - height) / 2
        width: row.width * 0.6
        elide: Text.ElideRight
        styleName: "text13HelveticaNormal"
        // Explicit, so right-to-left layouts align it to the leading edge too.
        horizontalAlignment: Text.AlignLeft
        color: row.lit ? "#FFFFFF" : "#000000"
        text: row.labelText
    }

    Rectangle {
        objectName: "separator"
        y: row.height - 1
        width: row.width
        height: 1
        color: "#A3A3A3"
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
