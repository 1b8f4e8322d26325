import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell

// A one-shot wait on the app's Scheduler, so virtual time in tests moves it exactly.
Item {
    id: delay
    property int interval: 0
    property real elapsed: 0
    signal triggered()

    function start() {
        tween.stop()
        elapsed = 0
        tween.start()
    }

    function stop() {
        tween.stop()
    }

    visible: false

    Tween {
        id: tween
        target: delay
        property: "elapsed"
        from: 0
        to: 1
        duration: delay.interval
        onFinished: delay.triggered()
    }
}
