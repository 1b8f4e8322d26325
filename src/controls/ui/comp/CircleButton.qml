import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A round button with a centred label, or an icon in its place: type "big" draws the image
// style "bigCircle" of styleName's class (by default "circleButton"), anything else
// "smallCircle". While an enabled button is touched the circle is tinted 0xCCCCCC and the icon
// shows "iconDown"; released, the tint is white and the icon "iconUp". Until the first touch
// the circle shows its own colours. Callers listen for clicked.
Item {
    id: button

    property string styleName: ""
    property string type: ""
    property string label: ""
    property int maxLines: 1
    property bool showIcon: false
    readonly property string styleClass: styleName === "" ? "circleButton" : styleName.replace(/^\./, "")
    readonly property alias circle: circle
    readonly property alias labelField: labelField
    readonly property alias icon: icon
    readonly property bool down: touch.down
    property bool touched: false
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal clicked()

    width: circle.width
    height: circle.height

    TintedBitmapImage {
        id: circle
        objectName: "circle"
        width: implicitWidth * button.scaleFactor
        height: implicitHeight * button.scaleFactor
        source: {
            void StyleSheet.revision
            return StyleSheet.image(button.styleClass, button.type === "big" ? "bigCircle" : "smallCircle")
        }
        tint: button.touched ? (button.down ? "#CCCCCC" : "#FFFFFF") : undefined /* qmllint disable type */ // undefined resets the tint (its RESET)
    }

    BexaLabel {
        id: labelField
        objectName: "label"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 110 * button.scaleFactor)
        visible: !button.showIcon
        styleName: "text15HelveticaNormal"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: button.maxLines
        elide: Text.ElideRight
        text: button.label
    }

    Image {
        id: icon
        objectName: "icon"
        anchors.centerIn: parent
        visible: button.showIcon
        source: {
            void StyleSheet.revision
            return button.showIcon ? StyleSheet.image(button.styleClass, button.down ? "iconDown" : "iconUp") : ""
        }
    }

    MouseArea {
        id: touch
        objectName: "touchArea"

        property bool down: false

        anchors.fill: parent
        enabled: button.enabled
        onPressed: {
            down = true
            button.touched = true
        }
        onReleased: down = false
        onCanceled: down = false
        onContainsMouseChanged: {
            if (!containsMouse)
                down = false
        }
        onClicked: button.clicked()
    }
}
