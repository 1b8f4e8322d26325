import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A container with one image that fills it. The picture is the "source" style of the class
// named by style (read back as its selector), applied once per change; callers may also set
// image.source directly. Taps count from two touch margins left of and above the image to one
// right of and below it.
Item {
    id: graphic

    readonly property alias image: picture
    property alias style: selector.selector
    // Kept for the owner; the image itself does not act on it.
    property bool isEnabled: false
    readonly property real touchMargin: 8 * StyleSheet.scaleFactor

    signal clicked()

    // True draws the image flipped left to right, whatever the app's direction.
    function isRTL(flag) {
        Qt.callLater(function() { picture.mirror = flag }) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }

    function applyStyle() {
        if (!StyleSheet.hasClass(selector.className))
            return
        const source = StyleSheet.image(selector.className)
        if (source.toString() !== "") /* qmllint disable type */ // a url has toString(); Qt 6.4's type data lacks it
            picture.source = source
    }

    Image {
        id: picture
        anchors.fill: parent
        Component.onCompleted: mirror = AppConstants.isRtl
    }

    MouseArea {
        objectName: "touchArea"
        x: -2 * graphic.touchMargin
        y: -2 * graphic.touchMargin
        width: graphic.width + 3 * graphic.touchMargin
        height: graphic.height + 3 * graphic.touchMargin
        onClicked: graphic.clicked()
    }

    StyleSelector {
        id: selector
        onChanged: Qt.callLater(graphic.applyStyle) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value
    }
}
