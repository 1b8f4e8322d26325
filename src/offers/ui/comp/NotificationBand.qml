import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The one-line band that tells how many items a detail pop-over has just added: laid over the
// whole application, as wide as the window and 50 units high, in the accent colour, for 3 s.
// show(text) starts it again; removed() follows when it has gone.
Item {
    id: band

    property int duration: 3000
    readonly property alias label: label
    readonly property alias shown: holder.visible
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property Item stage: Window.window ? Window.window.contentItem : null

    signal removed()

    function show(message) {
        label.text = message
        holder.visible = true
        wait.start()
    }

    function remove() {
        wait.stop()
        holder.visible = false
    }

    Rectangle {
        id: holder
        objectName: "notificationBand"
        parent: band.stage ? band.stage : band
        visible: false
        z: 1000
        width: parent ? parent.width : 0
        height: 50 * band.scaleFactor
        color: "#ED008C"

        BexaLabel {
            id: label
            objectName: "notificationText"
            anchors.verticalCenter: parent.verticalCenter
            x: 10 * band.scaleFactor
            width: parent.width - 20 * band.scaleFactor
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            color: "#FFFFFF"
        }
    }

    SchedulerDelay {
        id: wait
        interval: band.duration
        onTriggered: {
            holder.visible = false
            band.removed()
        }
    }

}
