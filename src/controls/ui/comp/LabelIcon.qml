import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A field-like box with one line of text and an icon at its end, on a light fill with a thin
// border: the selector that opens a picker when tapped (callers use the style class
// "quickAddCustomer" and listen for clicked). In a right-to-left app it runs from the right.
Item {
    id: control
    objectName: "labelIcon"

    property alias displayText: rule.displayText
    property alias labelPrompt: rule.labelPrompt
    property alias labelStyleName: rule.labelStyleName
    property alias iconPlacement: rule.iconPlacement
    property alias gap: rule.gap
    property string styleName: ""
    readonly property alias rule: rule
    readonly property alias label: label
    readonly property alias icon: icon
    readonly property alias separator: separator
    readonly property alias pressed: touch.pressed
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal clicked()

    implicitHeight: 40 * scaleFactor

    LayoutMirroring.childrenInherit: true

    LabelIconRule {
        id: rule
    }

    // The corner ellipse and the border are plain pixels.
    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 4
        color: {
            void StyleSheet.revision
            return StyleSheet.color(control.styleName, "backColor", "#F1F1F1")
        }
        border.width: 1
        border.color: {
            void StyleSheet.revision
            return StyleSheet.color(control.styleName, "strokeColor", "#C6C6C6")
        }
    }

    BexaLabel {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.leftMargin: rule.gap * control.scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 38 * control.scaleFactor + separator.width + rule.gap * control.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: rule.labelStyleName !== "" ? rule.labelStyleName : "text15TimesItalic"
        // Set, so that a right-to-left layout starts Latin names at the right too.
        horizontalAlignment: Text.AlignLeft
        text: rule.shownText
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    Image {
        id: icon
        objectName: "icon"
        anchors.right: parent.right
        anchors.rightMargin: 10 * control.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth * control.scaleFactor
        height: implicitHeight * control.scaleFactor
        source: {
            void StyleSheet.revision
            return StyleSheet.image(control.styleName, "iconSource")
        }
    }

    // Not seen, but its width counts in the placement of the text.
    Image {
        id: separator
        objectName: "separator"
        anchors.right: parent.right
        anchors.rightMargin: 38 * control.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth * control.scaleFactor
        height: implicitHeight * control.scaleFactor
        opacity: 0
        source: {
            void StyleSheet.revision
            return StyleSheet.image(control.styleName, "separatorSource")
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: control.clicked()
    }

    Component.onCompleted: {
        LayoutMirroring.enabled = AppConstants.isRtl
        rule.partsCreated()
    }
}
