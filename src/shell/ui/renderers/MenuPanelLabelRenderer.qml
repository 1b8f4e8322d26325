import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A tall menu row: bold label and an arrow; the messages, offers, deals and order dashboard rows
// carry a badge with the count of their new items, read from the counters when the row is given
// its entry. A release on the row reports to the panel, which closes the menu for the
// highlighted row and picks any other.
Item {
    id: row

    property var entry
    property int rowIndex: -1
    property bool highlighted: false
    property MenuPanel panel
    property string labelText: ""
    property string badgeText: ""
    property string arrowStyle: MenuRowRules.arrowStyle()
    readonly property bool lit: highlighted || hitMask.pressed
    readonly property real scaleFactor: StyleSheet.scaleFactor

    // A missing entry leaves the row as it was.
    function show() {
        if (!entry)
            return
        labelText = entry.Label === undefined ? "" : entry.Label
        arrowStyle = MenuRowRules.arrowStyle()
        badgeText = MenuRowRules.badgeText(entry)
    }

    onEntryChanged: show()

    // The list keeps its rows when the rebuilt entries equal the old ones: the counts are read
    // anew on every rebuild all the same.
    Connections {
        target: row.panel
        function onDataProviderChanged() { row.show() }
    }

    width: parent ? parent.width : 0
    height: 72 * scaleFactor

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        visible: row.lit
        color: "#ED008C"
    }

    BexaLabel {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        y: (2.5 * row.scaleFactor + row.height - height) / 2
        // Up to the badge, or the arrow without one.
        anchors.right: badge.visible ? badge.left : arrow.left
        anchors.rightMargin: 10 * row.scaleFactor
        elide: Text.ElideRight
        styleName: "text15HelveticaBold"
        // Explicit, so right-to-left layouts align it to the leading edge too.
        horizontalAlignment: Text.AlignLeft
        color: row.lit ? "#FFFFFF" : "#000000"
        text: row.labelText
    }

    IconButtonWithLabel {
        id: badge
        objectName: "badge"
        anchors.right: parent.right
        anchors.rightMargin: 40 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        visible: row.badgeText !== ""
        styleName: "notificationIcon"
        color: "0xFFFFFF"
        label: row.badgeText
    }

    Image {
        id: arrow
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 8 * row.scaleFactor
        height: 14 * row.scaleFactor
        sourceSize: Qt.size(width, height)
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
