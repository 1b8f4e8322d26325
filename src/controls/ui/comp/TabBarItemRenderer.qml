import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One tab of the tab strip: its caption, a separator at its leading edge (all but the first
// tab) and, while selected, the indicator below the band. Its width follows the number of tabs:
// the whole strip for one, half of it for two, the caption's width plus 50 for more.
Item {
    id: tab

    required property int index
    property int tabCount: 1
    property real stripWidth: 0
    property real stripHeight: 0
    property string caption: ""
    property bool selected: false
    readonly property bool isFirst: firstAtCreation
    readonly property alias label: label
    readonly property alias indicator: indicator
    readonly property real scaleFactor: StyleSheet.scaleFactor

    property bool firstAtCreation: false

    signal tapped()

    width: tabCount === 1 ? stripWidth : (tabCount === 2 ? stripWidth / 2 : label.width)
    height: stripHeight - 10 * scaleFactor

    Rectangle {
        anchors.fill: parent
        color: "transparent"
    }

    Rectangle {
        objectName: "separator"
        visible: !tab.isFirst
        x: 0
        y: 9 * tab.scaleFactor
        width: 1
        height: Math.max(0, tab.stripHeight - 19 * tab.scaleFactor - y)
        color: "#FFFFFF"
    }

    BexaLabel {
        id: label
        objectName: "caption"
        text: tab.caption
        styleName: tab.selected ? "text12HelveticaBold" : "text11HelveticaNormal"
        color: tab.selected ? "#FFFFFF" : "#EDEDED"
        // Two tabs share the strip: a caption too long for its line takes a second one.
        maximumLineCount: tab.tabCount === 2 ? 2 : 1
        wrapMode: tab.tabCount === 2 ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        width: tab.tabCount === 1 ? implicitWidth
                                  : (tab.tabCount === 2 ? tab.width * 0.8 : implicitWidth + 50 * tab.scaleFactor)
        height: tab.tabCount >= 3 ? tab.height : implicitHeight
        x: (tab.width - width) / 2
        y: {
            if (tab.tabCount < 3)
                return (tab.stripHeight - height) / 2 - 4 * tab.scaleFactor
            return tab.selected ? tab.height / 3 : tab.height / 2.5
        }
        // Mirrored back, so the text reads right in a mirrored strip.
        transform: Scale {
            origin.x: label.width / 2
            xScale: AppConstants.isRtl ? -1 : 1
        }
    }

    StyleableBitmapImage {
        id: indicator
        objectName: "indicator"
        styleName: "currentTabBarIndicator"
        visible: tab.selected
        mirrorVertically: true
        width: 16 * tab.scaleFactor
        height: 8 * tab.scaleFactor
        sourceSize: Qt.size(width, height)
        x: label.x + label.width / 2 - width / 2
        y: tab.stripHeight - 5 * tab.scaleFactor - height
    }

    MouseArea {
        anchors.fill: parent
        onClicked: tab.tapped()
    }

    Component.onCompleted: firstAtCreation = index === 0
}
