import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One section of the settings screens: a label, a line of text and a button. Taps on the
// label are announced too, for the developer reveal that counts them.
Column {
    id: section

    property string labelText: ""
    property string bodyText: ""
    property string buttonText: ""
    readonly property alias label: label
    readonly property alias button: button
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal labelTapped()
    signal buttonClicked()

    width: parent ? parent.width : 0
    spacing: 8 * scaleFactor
    topPadding: 12 * scaleFactor
    bottomPadding: 12 * scaleFactor
    leftPadding: 15 * scaleFactor
    rightPadding: 15 * scaleFactor

    BexaLabel {
        id: label
        objectName: section.objectName + "Label"
        width: section.width - section.leftPadding - section.rightPadding
        wrapMode: Text.WordWrap
        styleName: "text12HelveticaBold"
        text: section.labelText

        MouseArea {
            anchors.fill: parent
            onClicked: section.labelTapped()
        }
    }
    BexaLabel {
        objectName: section.objectName + "Text"
        width: section.width - section.leftPadding - section.rightPadding
        wrapMode: Text.WordWrap
        text: section.bodyText
    }
    // The button stands at the leading edge of the texts: the right one, right to left.
    Item {
        width: section.width - section.leftPadding - section.rightPadding
        height: button.height
        LayoutMirroring.enabled: AppConstants.isRtl

        StyleableButton {
            id: button
            objectName: section.objectName + "Button"
            anchors.left: parent.left
            label: section.buttonText
            onClicked: section.buttonClicked()
        }
    }
}
