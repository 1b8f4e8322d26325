import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The text link with an arrow at the bottom of the menu: the representative login link. Its
// theme gives the label colour idle and pressed; iconType "arrow_icon_next" puts the forward
// arrow after the label, any other non-empty value ("arrow_icon_prev") the back arrow before
// it. Callers listen for clicked.
Item {
    id: link

    property string label: ""
    property string iconType: ""
    property string labelStyleName: ""
    // "white", "black" or "bexaPink".
    property string themeColor: "white"
    property bool isRollOver: true
    property bool rtlRequested: false
    readonly property alias labelField: labelField
    readonly property alias icon: icon
    readonly property bool down: touch.pressed && touch.containsMouse
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal clicked()

    // In a right-to-left market true lays the arrow out right to left; false keeps it as drawn.
    function isRTL(flag) {
        rtlRequested = flag
    }

    height: 60 * scaleFactor

    RepLoginLinkLook {
        id: look
        themeColor: link.themeColor
        iconType: link.iconType
        pressed: link.isRollOver && link.down
    }

    BexaLabel {
        id: labelField
        objectName: "label"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: look.iconFirst ? icon.right : parent.left
        anchors.leftMargin: look.iconFirst ? 5 * link.scaleFactor : 10
        styleName: link.labelStyleName === "" ? "text16HelveticaNormal" : link.labelStyleName
        color: look.labelColor
        text: link.label
    }

    Image {
        id: icon
        objectName: "icon"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: look.iconFirst ? parent.left : undefined
        anchors.leftMargin: 10
        anchors.right: look.iconFirst ? undefined : parent.right
        anchors.rightMargin: 10
        visible: look.iconStyle !== ""
        source: {
            void StyleSheet.revision
            return look.iconStyle === "" ? "" : StyleSheet.image("linkButtonRepLogin", look.iconStyle)
        }
        mirror: link.rtlRequested && AppConstants.isRtl
    }

    MouseArea {
        id: touch
        objectName: "touchArea"
        anchors.fill: parent
        onClicked: link.clicked()
    }
}
