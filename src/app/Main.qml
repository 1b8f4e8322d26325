import QtQuick
import QtQuick.Window
import Bexa.Shell

// The app's window: a phone-sized stage on the desktop, on the app's background colour.
Window {
    id: window
    width: 360
    height: 640
    visible: true
    title: "Bexa Mobile"
    color: "#f4f4f4"

    ApplicationRoot {
        anchors.fill: parent
    }
}
