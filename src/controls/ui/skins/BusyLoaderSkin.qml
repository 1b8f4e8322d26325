import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The look of the plain busy overlay: the whole app dimmed (styles overlayColor and
// overlayAlpha of "busyLoader"), every touch taken, and a light grey square with the spinner in
// the middle. In the start-up form the spinner moves up and a line near the square's bottom
// counts the steps of every progress event on the bus.
Item {
    id: skin

    required property BusyLoader loader
    readonly property real scaleFactor: StyleSheet.scaleFactor

    anchors.fill: parent

    Rectangle {
        objectName: "dim"
        anchors.fill: parent
        color: {
            void StyleSheet.revision
            return StyleSheet.color("busyLoader", "overlayColor", "#000000")
        }
        opacity: StyleSheet.number("busyLoader", "overlayAlpha", 0.3)
    }

    // Nothing beneath the overlay gets a touch while it waits.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        objectName: "square"
        anchors.centerIn: parent
        width: 100 * skin.scaleFactor
        height: 100 * skin.scaleFactor
        color: "#F8F8F8"

        BexaLoader {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: skin.loader.showProgress ? -10 * skin.scaleFactor : 0
        }

        BexaLabel {
            objectName: "progress"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * skin.scaleFactor
            width: Math.min(implicitWidth, 100 * skin.scaleFactor)
            visible: skin.loader.showProgress
            styleName: "text13HelveticaNormal"
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            text: skin.loader.progressText
        }
    }

    BusListener {
        event: LoaderProgressEvent.PROGRESS
        onReceived: (data) => skin.loader.changeValue(data)
    }
}
