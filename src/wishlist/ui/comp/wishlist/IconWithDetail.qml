import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// The bag icon of a header's action area: the bag picture (pressed look while a finger is on
// it) and, at its top-left corner, a badge with the bag's validated item count in the market's
// digits, hidden at 0.
// The badge widens in four steps with the number's length; the number is never shortened.
// The picture wobbles when the count changes; a tap asks for the bag screen.
Item {
    id: icon
    objectName: "iconWithDetail"
    readonly property alias presentationModel: pm
    readonly property int count: pm.count
    // The text style of the count.
    property string fontStyleName: "text10HelveticaBold"
    readonly property string styleClass: "iconShoppingBag"
    readonly property real scaleFactor: StyleSheet.scaleFactor
    // Badge widths for one, two, three and four or more characters.
    readonly property var labelWidths: [18, 24, 30, 36]
    readonly property bool pressed: touch.pressed && touch.containsMouse

    width: 44 * scaleFactor
    height: 44 * scaleFactor

    IconWithDetailPM {
        id: pm
    }

    Image {
        id: bag
        objectName: "bagIcon"
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        sourceSize.width: width
        sourceSize.height: height
        rotation: pm.rotation
        source: {
            void StyleSheet.revision
            return StyleSheet.image(icon.styleClass, icon.pressed ? "iconDownRep" : "iconUpRep")
        }
    }

    Item {
        id: badge
        objectName: "bagCount"
        visible: pm.count > 0
        x: 0
        y: 0
        width: icon.labelWidths[Math.min(countLabel.text.length, 4) - 1] * icon.scaleFactor
        height: 18 * icon.scaleFactor

        Image {
            objectName: "bagCountBackground"
            anchors.fill: parent
            source: {
                void StyleSheet.revision
                return StyleSheet.image(icon.styleClass, "countBG")
            }
        }
        BexaLabel {
            id: countLabel
            objectName: "bagCountLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            textFormat: Text.PlainText
            styleName: icon.fontStyleName
            color: {
                void StyleSheet.revision
                return StyleSheet.color(icon.styleClass, "fontColor", "#FFFFFF")
            }
            text: MarketDigits.count(pm.count)
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: pm.showView()
    }
}
