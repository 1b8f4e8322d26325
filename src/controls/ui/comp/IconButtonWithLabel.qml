import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A small count on a background picture (style "countBG" of styleName's class, by default
// "iconButtonWithLabel"): the new-item badge of the menu button and of the menu rows. Counts
// above 999 read "999..". color is a hexadecimal text ("0xFFFFFF").
Item {
    id: badge

    property string styleName: "iconButtonWithLabel"
    property string label: ""
    property string color: "0xFFFFFF"
    readonly property alias text: countText
    readonly property alias background: background
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real minimumWidth: 26 * scaleFactor
    // Unscaled nudges of the picture, by scale factor.
    readonly property bool nudgeUp: [1, 1.5, 2, 3].indexOf(scaleFactor) >= 0 /* qmllint disable type */ // a list of numbers reaches JS as an array

    property bool rtlRequested: false

    function isRTL(flag) {
        rtlRequested = flag
    }

    height: 45 * scaleFactor
    width: background.width

    Image {
        id: background
        objectName: "background"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: badge.nudgeUp ? 0 : 1
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: badge.nudgeUp ? -2 : 0
        // A count wider than the minimum stretches the picture to its width plus 7.5 units.
        width: countText.implicitWidth > badge.minimumWidth
               ? countText.implicitWidth + 7.5 * badge.scaleFactor : badge.minimumWidth
        height: 20 * badge.scaleFactor
        source: {
            void StyleSheet.revision
            return StyleSheet.image(badge.styleName, "countBG")
        }
        mirror: badge.rtlRequested && AppConstants.isRtl
    }

    BexaLabel {
        id: countText
        objectName: "text"
        anchors.centerIn: parent
        styleName: "text10HelveticaBold"
        horizontalAlignment: Text.AlignHCenter
        text: BadgeRules.labelText(badge.label)
        color: badge.color.replace(/^0x/i, "#")
    }
}
