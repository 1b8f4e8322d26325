pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Shell
import Bexa.Controls

// The app's on-screen number pad, laid over the whole application by the key-pad label that
// opened it: twelve keys at the bottom (3 × 4 upright, 6 × 2 on its side), always left to right,
// over a faint wash that closes the pad when touched beside the keys. The rules live in logic.
Item {
    id: pad

    required property NumberKeyPadLogic logic
    // The logic may go first when the app closes under an open pad.
    readonly property real keyWidth: logic ? width / logic.columns : 0
    readonly property alias keyGrid: grid

    objectName: "numberKeyPad"
    anchors.fill: parent
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: {
            void StyleSheet.revision
            return StyleSheet.color("numberKeyPad", "backgroundColor", "#F1F1F1")
        }
        opacity: StyleSheet.number("numberKeyPad", "backgroundAlpha", 0.2)
    }

    MouseArea {
        objectName: "outsideArea"
        anchors.fill: parent
        onPressed: pad.logic.close()
    }

    Grid {
        id: grid
        objectName: "keyGrid"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        columns: pad.logic ? pad.logic.columns : 1

        Repeater {
            model: pad.logic ? pad.logic.keys : []
            delegate: pad.logic && pad.logic.orientation > 0 ? landscapeKey : portraitKey
        }
    }

    Component {
        id: portraitKey
        NumericKeyButton {
            required property string modelData
            keyName: modelData
            keyPad: pad.logic
            width: pad.keyWidth
        }
    }

    Component {
        id: landscapeKey
        LandscapeKeyButton {
            required property string modelData
            keyName: modelData
            keyPad: pad.logic
            width: pad.keyWidth
        }
    }
}
