import QtQuick
import Bexa.Shell
import Bexa.Controls

// The look of the Yes/No toggle: two halves in one rounded frame, Yes first (at the reading
// edge: at the right in a right-to-left market), the chosen half filled with the brand colour.
// Its state follows the toggle's skinState: "yesSelected" when Yes is chosen, "noSelected"
// otherwise (also when neither is). The toggle gives the labels their texts and makes them its
// tap targets.
Item {
    id: skin
    objectName: "mobileTwoButtonToggleSkin"

    property Item hostComponent
    property string styleName: "mobileTwoButtonToggleSkin"
    readonly property alias yesLabel: yesLabel
    readonly property alias noLabel: noLabel
    readonly property alias border: border
    readonly property alias fill: fill
    readonly property real scaleFactor: StyleSheet.scaleFactor
    // Placed by x, which mirroring leaves alone: the halves swap sides here.
    readonly property bool mirrored: LayoutMirroring.enabled
    // Scaled once, when the skin is made.
    property real cornerRadius: 4
    property real lineWieght: 1
    readonly property color selectedColor: StyleSheet.color(styleName, "selectedColor", "#ED008C")
    readonly property color textColor: StyleSheet.color(styleName, "textColor", "#ED008C")
    readonly property color selectedTextColor: StyleSheet.color(styleName, "selectedTextColor",
                                                                 "#FFFFFF")

    // Taken at each redraw of the toggle; "yesSelected" until the first one.
    state: hostComponent && hostComponent.rule ? hostComponent.rule.skinState : "yesSelected" /* qmllint disable type */ // hostComponent is the toggle that makes this skin; naming its type here would be a cyclic type reference

    states: [
        State {
            name: "yesSelected"
            PropertyChanges { target: yesFill; visible: true }
            PropertyChanges { target: yesEdge; visible: true }
            PropertyChanges { target: noFill; visible: false }
            PropertyChanges { target: noEdge; visible: false }
            PropertyChanges { target: yesLabel; color: skin.selectedTextColor }
            PropertyChanges { target: noLabel; color: skin.textColor }
        },
        State {
            name: "noSelected"
            PropertyChanges { target: yesFill; visible: false }
            PropertyChanges { target: yesEdge; visible: false }
            PropertyChanges { target: noFill; visible: true }
            PropertyChanges { target: noEdge; visible: true }
            PropertyChanges { target: yesLabel; color: skin.textColor }
            PropertyChanges { target: noLabel; color: skin.selectedTextColor }
        }
    ]

    Rectangle {
        id: border
        objectName: "border"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: StyleSheet.color(skin.styleName, "borderColor", "#ED008C")
    }

    Rectangle {
        id: fill
        objectName: "fill"
        anchors.fill: parent
        anchors.margins: skin.lineWieght
        radius: Math.max(0, skin.cornerRadius - skin.lineWieght)
        color: StyleSheet.color(skin.styleName, "fillColor", "#FFFFFF")
    }

    // Each chosen half is a rounded fill whose inner edge is squared off by a plain patch.
    Rectangle {
        id: yesFill
        x: skin.mirrored ? fill.x + fill.width / 2 : fill.x
        y: fill.y
        width: fill.width / 2
        height: fill.height
        radius: fill.radius
        color: skin.selectedColor
    }

    Rectangle {
        id: yesEdge
        x: skin.mirrored ? yesFill.x : yesFill.x + yesFill.width - width
        y: yesFill.y
        width: yesFill.radius
        height: yesFill.height
        color: skin.selectedColor
    }

    Rectangle {
        id: noFill
        x: skin.mirrored ? fill.x : fill.x + fill.width / 2
        y: fill.y
        width: fill.width / 2
        height: fill.height
        radius: fill.radius
        color: skin.selectedColor
    }

    Rectangle {
        id: noEdge
        x: skin.mirrored ? noFill.x + noFill.width - width : noFill.x
        y: noFill.y
        width: noFill.radius
        height: noFill.height
        color: skin.selectedColor
    }

    BexaLabel {
        id: yesLabel
        objectName: "yesLabel"
        x: skin.mirrored ? skin.width / 2 : 0
        width: skin.width / 2
        height: skin.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styleName: "text14HelveticaNormal"
        elide: Text.ElideRight
    }

    BexaLabel {
        id: noLabel
        objectName: "noLabel"
        x: skin.mirrored ? 0 : skin.width / 2
        width: skin.width / 2
        height: skin.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        styleName: "text14HelveticaNormal"
        elide: Text.ElideRight
    }

    Component.onCompleted: {
        cornerRadius = cornerRadius * scaleFactor
        lineWieght = lineWieght * scaleFactor
    }
}
