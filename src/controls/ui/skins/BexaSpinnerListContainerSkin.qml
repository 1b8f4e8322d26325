import QtQuick
import Bexa.Controls

// The frame around the turning lists of a date spinner: its own background below the lists and
// its own band marking the selected row above them. The lists go in as children; rowHeight is
// the height of one row, and the band sits on the middle row.
Item {
    id: frame

    property real rowHeight: 40
    default property alias lists: content.data
    readonly property alias borderSkin: borderSkin
    readonly property alias selectionIndicator: selectionIndicator

    SpinnerListContainerBackgroundSkin {
        id: borderSkin
        anchors.fill: parent
        enabled: frame.enabled
    }

    Item {
        id: content
        anchors.fill: parent
    }

    SpinnerListContainerSelectionIndicaterSkin {
        id: selectionIndicator
        width: parent.width
        height: frame.rowHeight
        anchors.verticalCenter: parent.verticalCenter
        enabled: frame.enabled
    }
}
