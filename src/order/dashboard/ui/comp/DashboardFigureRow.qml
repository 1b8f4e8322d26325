import QtQuick
import Bexa.Shell

// The dashboard's row of up to three figures: equal cells from the leading edge, so that long
// captions wrap inside the window instead of running past it.
Row {
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real cellWidth: (width - 2 * spacing) / 3

    spacing: 10 * scaleFactor
}
