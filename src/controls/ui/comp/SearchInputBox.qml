import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The search bar: a rounded box holding one text field and a search icon in a row, the field
// overlapping the icon a little. The box only builds and styles its parts; screens reach into
// them (the prompt and text style of formItem, the "change" and "enter" of formItem.txt, the
// taps of searchIconButton). It raises nothing of its own.
Item {
    id: box

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias rect: rect
    readonly property alias searchGroup: searchGroup
    readonly property alias formItem: formItem
    readonly property alias searchIconButton: searchIconButton

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        id: rect
        objectName: "rect"
        anchors.fill: parent
        radius: 18 * box.scaleFactor
        color: {
            void StyleSheet.revision
            return StyleSheet.color("searchInputBox", "backgroundColor", "#B5006B")
        }
    }

    Row {
        id: searchGroup
        objectName: "searchGroup"
        anchors.fill: parent
        leftPadding: 15 * box.scaleFactor
        spacing: -6 * AppConstants.scaleFactor

        MobileFormItem {
            id: formItem
            objectName: "formItem"
            isTransparentBackground: true
            width: Math.max(0, searchGroup.width - searchGroup.leftPadding - searchIconButton.width
                               - searchGroup.spacing)
            height: searchGroup.height
            Component.onCompleted: {
                txt.contentBackgroundAlpha = 0
                txt.focusAlpha = 0
                txt.borderVisible = false
            }
        }

        IconButton {
            id: searchIconButton
            objectName: "searchIconButton"
            styleName: "searchIconButton"
            height: searchGroup.height
            width: height
        }
    }
}
