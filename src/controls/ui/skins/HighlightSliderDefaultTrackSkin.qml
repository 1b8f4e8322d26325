import QtQuick
import Bexa.Shell

// The slider's track: a thin grey bar 15 in from the track's ends. Disabled, it is drawn at
// half opacity (on top of the slider skin's own half).
Item {
    id: track

    readonly property alias base: base
    readonly property real scaleFactor: StyleSheet.scaleFactor

    implicitWidth: 21
    height: 5 * scaleFactor
    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: base
        objectName: "base"
        x: 15 * track.scaleFactor
        width: Math.max(0, track.width - 30 * track.scaleFactor)
        height: track.height
        radius: height / 2
        color: "#C9C9C9"
    }
}
