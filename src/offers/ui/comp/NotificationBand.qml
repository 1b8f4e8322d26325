pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The one-line band that tells how many items were just added: laid over the whole
// application, as wide as the window and 50 units high, in the accent colour, white text, for
// 3 s. Each show(text) is a band of its own with its own timer, so a second add within 3 s does
// not keep the first band up longer; remove() takes every band away at once (the owning screen
// calls it when it goes). removed() follows each band that has gone by itself.
Item {
    id: band

    property int duration: 3000
    readonly property alias label: label
    readonly property bool shown: holder.visible || extras.length > 0
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property Item stage: Window.window ? Window.window.contentItem : null
    property var extras: []

    signal removed()

    // Bands go in the overlay host, so an alert opened after them dims them as the rest.
    function show(message) {
        if (holder.visible) {
            const strip = extraStrip.createObject(band.stage ? band.stage : band, { message: message })
            if (strip) {
                OverlayPlacement.place(strip)
                extras = extras.concat([strip])
            }
            return
        }
        label.text = message
        OverlayPlacement.place(holder)
        holder.visible = true
        wait.start()
    }

    function remove() {
        wait.stop()
        holder.visible = false
        const strips = extras
        extras = []
        for (const strip of strips)
            strip.destroy()
    }

    function dropExtra(strip) {
        extras = extras.filter(item => item !== strip)
        strip.destroy()
        band.removed()
    }

    Component.onDestruction: remove()

    Rectangle {
        id: holder
        objectName: "notificationBand"
        parent: band.stage ? band.stage : band
        visible: false
        width: parent ? parent.width : 0
        height: 50 * band.scaleFactor
        color: "#ED008C"

        BexaLabel {
            id: label
            objectName: "notificationText"
            anchors.verticalCenter: parent.verticalCenter
            x: 15 * band.scaleFactor
            width: parent.width - 30 * band.scaleFactor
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

    Component {
        id: extraStrip
        Rectangle {
            id: strip
            objectName: "notificationBandExtra"
            property string message: ""
            width: parent ? parent.width : 0
            height: 50 * band.scaleFactor
            color: "#ED008C"

            BexaLabel {
                anchors.verticalCenter: parent.verticalCenter
                x: 15 * band.scaleFactor
                width: parent.width - 30 * band.scaleFactor
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                color: "#FFFFFF"
                text: strip.message
            }
            SchedulerDelay {
                interval: band.duration
                Component.onCompleted: start()
                onTriggered: band.dropExtra(strip)
            }
        }
    }
}
