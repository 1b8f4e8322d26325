pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Shell
import Bexa.Controls

// The row of four PIN boxes, always left to right. The digits stay in the pad's rule; each
// filled box shows a mask character.
Row {
    id: holder

    property int filledCount: 0
    property bool showBorder: false
    property real pinBoxWidth: 50 * StyleSheet.scaleFactor
    readonly property string maskCharacter: "\u25CF"
    readonly property string firstPin: filledCount > 0 ? maskCharacter : ""
    readonly property string secondPin: filledCount > 1 ? maskCharacter : ""
    readonly property string thirdPin: filledCount > 2 ? maskCharacter : ""
    readonly property string fourthPin: filledCount > 3 ? maskCharacter : ""

    objectName: "pinBoxHolder"
    spacing: 10 * StyleSheet.scaleFactor
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: [holder.firstPin, holder.secondPin, holder.thirdPin, holder.fourthPin]
        delegate: LockTextinput {
            required property string modelData
            required property int index
            objectName: "pinBox" + index
            width: holder.pinBoxWidth
            height: holder.pinBoxWidth
            text: modelData
            showBorder: holder.showBorder
        }
    }
}
