import QtQuick
import Bexa.Core
import Bexa.Controls

// The pull-to-refresh indicator: a thin brand-coloured ring with a disc inside that grows and
// becomes more opaque as the pull gets longer (full at progress 100). The ring shows from the
// first progress value on; progress is clamped to 0..100. The screen sizes it (50 high, its
// width), shows it while a finger is down and feeds it from its PullToRefresh. Every value the
// binding hands on redraws, an unchanged one too, so a pull that comes back to the value it had
// before an erasure shows its disc again.
Item {
    id: pie

    property alias progress: input.value
    readonly property alias ring: ring
    readonly property alias disc: disc
    readonly property real scaleFactor: AppConstants.scaleFactor

    property real discProgress: 0
    property bool ringShown: false
    property bool erased: false

    function setProgress(value) {
        ringShown = true
        erased = false
        discProgress = Math.max(0, Math.min(100, value))
    }

    // Erases the disc; the ring stays.
    function resetProgressBar() {
        erased = true
    }

    property bool completed: false
    Component.onCompleted: completed = true

    ProgressInput {
        id: input
        // A binding's first write at creation is the driver at rest, not a pull.
        onValueChanged: {
            if (pie.completed || input.value !== 0)
                pie.setProgress(input.value)
        }
    }

    Rectangle {
        id: ring
        objectName: "ring"
        visible: pie.ringShown
        width: 50 * pie.scaleFactor
        height: width
        radius: width / 2
        x: pie.width / 2 - width / 2
        y: 0
        color: "transparent"
        border.width: 1
        border.color: RectUtilConstants.COLOR_PINK_RESET
    }

    Rectangle {
        id: disc
        objectName: "disc"
        visible: pie.ringShown && !pie.erased && pie.discProgress > 0
        width: 2 * pie.discProgress / 4 * pie.scaleFactor
        height: width
        radius: width / 2
        x: pie.width / 2 - width / 2
        y: 25 * pie.scaleFactor - height / 2
        color: RectUtilConstants.COLOR_PINK_RESET
        opacity: pie.discProgress / 100
    }
}
