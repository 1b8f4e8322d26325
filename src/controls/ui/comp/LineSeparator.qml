import QtQuick
import Bexa.Shell
import Bexa.Controls

// A line across the full width with a short text on it ("[OR]" between alternative searches,
// the group title of a form). The text sits in a gap of 10 on each side and is at most the
// separator's width less 70.
Item {
    id: separator

    property string displayText: ""
    property color backgroundColor: StyleSheet.color("global", "backgroundColor", "#F4F4F4")
    readonly property alias line: line
    readonly property alias txtOr: txtOr
    readonly property real scaleFactor: StyleSheet.scaleFactor

    width: parent ? parent.width : 0
    implicitHeight: Math.max(txtOr.implicitHeight, line.height)

    LineComp {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        xTo: Math.max(0, separator.width - 1)
        color: "#D5D5D5"
        colorWeight: 1
    }

    Rectangle {
        anchors.centerIn: txtOr
        width: txtOr.width + 2 * 10 * separator.scaleFactor
        height: txtOr.height
        color: separator.backgroundColor
        visible: txtOr.text !== ""
    }

    BexaLabel {
        id: txtOr
        anchors.centerIn: parent
        width: Math.min(implicitWidth, separator.width - 70 * separator.scaleFactor)
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        styleName: "text15TimesItalic"
        text: separator.displayText
    }
}
