import QtQuick
import Bexa.Shell
import Bexa.Controls

// The app's check box: a base image with a tick image over it while selected. A tap flips it
// and raises selectionChange ("selectionChange"); setting selected in code raises nothing.
// hitArea widens the tap area to another item (a row's text).
Item {
    id: box
    objectName: "mobileCheckBox"

    property alias selected: rule.selected
    property string styleName: "mobileCheckBox"
    property Item hitArea: null
    readonly property alias rule: rule
    readonly property alias checkBoxBase: checkBoxBase
    readonly property alias checkBoxTick: checkBoxTick
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal selectionChange()

    implicitWidth: StyleSheet.number(styleName, "size", 22) * scaleFactor
    implicitHeight: implicitWidth

    SelectionFlipRule {
        id: rule
        onSelectionChange: box.selectionChange()
    }

    Image {
        id: checkBoxBase
        objectName: "checkBoxBase"
        anchors.fill: parent
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
    }

    Image {
        id: checkBoxTick
        objectName: "checkBoxTick"
        anchors.fill: parent
        sourceSize: Qt.size(width, height) /* qmllint disable type */ // the engine converts Qt.size()'s QSizeF to sourceSize's QSize
        visible: rule.selected
    }

    MouseArea {
        anchors.fill: parent
        onClicked: rule.tap()
    }

    MouseArea {
        parent: box.hitArea
        anchors.fill: parent ? parent : undefined
        enabled: box.enabled && parent !== null
        onClicked: rule.tap()
    }

    // The pictures are read once, when the box is made.
    Component.onCompleted: {
        checkBoxBase.source = StyleSheet.image(styleName, "baseIcon")
        checkBoxTick.source = StyleSheet.image(styleName, "tickIcon")
    }
}
