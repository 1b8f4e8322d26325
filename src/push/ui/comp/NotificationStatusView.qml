import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Push

// The banner's look: a blue bar across the top of the app with the message in white and a
// white cross, sliding down while its status is shown and up again when it hides.
Item {
    id: banner
    objectName: "notificationStatus"

    required property NotificationStatus status
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias bar: bar
    readonly property alias message: message
    readonly property alias closeControl: closeControl

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: 50 * scaleFactor
    // Set before the first frame, so the bar starts just above the top edge.
    property real slide: 0
    y: -height + slide * height
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: motion.start()

    Connections {
        target: banner.status
        function onChanged() {
            motion.to = banner.status.shown ? 1 : 0
            motion.start()
        }
    }

    Tween {
        id: motion
        target: banner
        property: "slide"
        to: 1
        duration: 300
    }

    Rectangle {
        id: bar
        objectName: "bar"
        anchors.fill: parent
        color: "#88C8E2"

        MouseArea {
            anchors.fill: parent
            onClicked: banner.status.tap()
        }
    }

    BexaLabel {
        id: message
        objectName: "message"
        anchors.left: parent.left
        anchors.leftMargin: 15 * banner.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 250 * banner.scaleFactor
        wrapMode: Text.WordWrap
        styleName: "text12HelveticaBold"
        color: "#FFFFFF"
        text: banner.status.messageText
    }

    StyleableBitmapImage {
        id: closeControl
        objectName: "closeControl"
        styleName: "whiteCrossIcon"
        anchors.right: parent.right
        anchors.rightMargin: 15 * banner.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * banner.scaleFactor
        height: 16 * banner.scaleFactor

        MouseArea {
            // A finger-sized target around the cross.
            anchors.centerIn: parent
            width: 44 * banner.scaleFactor
            height: 44 * banner.scaleFactor
            onClicked: banner.status.close()
        }
    }
}
