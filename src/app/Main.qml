import QtQuick
import QtQuick.Window
import Bexa.Core

Window {
    id: window
    width: 360
    height: 640
    visible: true
    title: "Bexa Mobile"
    color: "#ffffff"

    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: "#f4f4f4"

        Text {
            anchors.centerIn: parent
            text: "Bexa Mobile"
            font.pixelSize: 24
            color: "#ed008c"
        }
    }
}
