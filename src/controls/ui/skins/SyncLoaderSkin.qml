import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The look of the sync overlay: the whole app under black at 20 %, every touch taken, and a
// grey box with, on its start side, the spinner over the count line ("3 of 12" after the first
// progress event on the bus) and, beside them, the header, a black dashed rule and the sub-text.
Item {
    id: skin

    required property SyncLoader loader
    readonly property real scaleFactor: StyleSheet.scaleFactor

    anchors.fill: parent

    Rectangle {
        objectName: "dim"
        anchors.fill: parent
        color: "#000000"
        opacity: 0.2
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        id: box
        objectName: "box"
        anchors.centerIn: parent
        width: 291 * skin.scaleFactor
        height: 122 * skin.scaleFactor
        color: "#EAEAEA"

        Column {
            id: progressColumn
            anchors.left: parent.left
            anchors.leftMargin: 20 * skin.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * skin.scaleFactor

            BexaLoader {
                anchors.horizontalCenter: parent.horizontalCenter
            }

            BexaLabel {
                objectName: "count"
                anchors.horizontalCenter: parent.horizontalCenter
                styleName: "text13HelveticaNormal"
                maximumLineCount: 1
                text: skin.loader.progressText
            }
        }

        Column {
            anchors.left: progressColumn.right
            anchors.leftMargin: 20 * skin.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 160 * skin.scaleFactor
            spacing: 8 * skin.scaleFactor

            BexaLabel {
                objectName: "header"
                width: parent.width
                styleName: "text18HelveticaNormal"
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                text: skin.loader.headerText
            }

            DashedLine {
                objectName: "rule"
                xTo: parent.width
                dashes: [2 * skin.scaleFactor, 2 * skin.scaleFactor]
                color: "#000000"
            }

            BexaLabel {
                objectName: "subText"
                width: parent.width
                styleName: "text13HelveticaNormal"
                maximumLineCount: 1
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                text: skin.loader.bodyText
            }
        }
    }

    BusListener {
        event: LoaderProgressEvent.PROGRESS
        onReceived: (data) => skin.loader.changeValue(data)
    }
}
