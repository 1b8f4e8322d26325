import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A field-like box with an arrow that leads on when tapped; the label, when given, names where.
Rectangle {
    id: box

    property string label: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal tapped()

    height: 36 * scaleFactor
    color: "#FFFFFF"
    border.color: "#C8C8C8"
    border.width: Math.max(1, scaleFactor)

    BexaLabel {
        objectName: "boxLabel"
        anchors.left: parent.left
        anchors.leftMargin: 10 * box.scaleFactor
        anchors.right: arrow.left
        anchors.rightMargin: 10 * box.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        visible: box.label !== ""
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: box.label
    }

    Image {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 10 * box.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 8 * box.scaleFactor
        height: 14 * box.scaleFactor
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        mirror: AppConstants.isRtl
        source: {
            void StyleSheet.revision
            return StyleSheet.image("menuPanelRenderer", "iconRightArrow")
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: box.tapped()
    }
}
