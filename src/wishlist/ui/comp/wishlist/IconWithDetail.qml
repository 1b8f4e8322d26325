import QtQuick
import Bexa.Shell
import Bexa.Controls
import Bexa.Wishlist

// The shopping-bag icon of an action bar with the bag's item count (hidden at 0). It rocks when
// the count changes and shows the new count at the end of its swing; a tap asks for the
// wishlist screen.
Item {
    id: icon
    objectName: "iconWithDetail"
    readonly property alias presentationModel: pm
    readonly property int count: pm.count
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: 44 * scaleFactor
    height: 44 * scaleFactor

    IconWithDetailPM {
        id: pm
        onSwing: swing.restart()
    }

    StyleableBitmapImage {
        id: bag
        objectName: "bagIcon"
        anchors.fill: parent
        styleName: "iconShoppingBag"
        transformOrigin: Item.Top
    }

    Rectangle {
        objectName: "bagCount"
        visible: pm.count > 0
        width: Math.max(height, countLabel.implicitWidth + 8 * icon.scaleFactor)
        height: 18 * icon.scaleFactor
        radius: height / 2
        color: "#ed008c"
        anchors.right: parent.right
        anchors.top: parent.top

        BexaLabel {
            id: countLabel
            anchors.centerIn: parent
            color: "white"
            textFormat: Text.PlainText
            text: String(pm.count)
        }
    }

    SequentialAnimation {
        id: swing
        NumberAnimation { target: bag; property: "rotation"; to: 20; duration: 150 }
        NumberAnimation { target: bag; property: "rotation"; to: -20; duration: 300 }
        NumberAnimation { target: bag; property: "rotation"; to: 0; duration: 150 }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: pm.showView()
    }
}
