import QtQuick
import Bexa.Shell
import Bexa.Controls

// The app's looping circular loading spinner (picture: the "source" of style "bexaLoader"),
// used inside the busy overlays and by screens and list rows. stopLoader stops it.
Item {
    id: spinner

    readonly property real scaleFactor: StyleSheet.scaleFactor
    property bool running: true

    function stopLoader() {
        running = false
    }

    width: 40 * scaleFactor
    height: 40 * scaleFactor

    Image {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        source: {
            void StyleSheet.revision
            return StyleSheet.image("bexaLoader")
        }
        smooth: true

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            // With animations switched off (tests, screenshots) the spinner stands still.
            running: spinner.running && spinner.visible && AnimationSpeed.factor > 0
        }
    }
}
