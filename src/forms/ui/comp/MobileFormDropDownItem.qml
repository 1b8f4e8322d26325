import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The drop-down item: the error label above the drop-down field, which the item frames itself
// (grey, red while an error shows). A pick goes to the rule, which then checks the choice.
Item {
    id: item

    property MobileFormDropDownItemRule rule: MobileFormDropDownItemRule {}
    readonly property alias txt: txt
    readonly property alias lblError: lblError
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real errorSpace: lblError.visible ? lblError.implicitHeight + 4 * scaleFactor : 0
    readonly property color errorColor: "#F30129"

    implicitWidth: parent ? parent.width : 200
    implicitHeight: item.errorSpace + txt.height

    BexaLabel {
        id: lblError
        objectName: "lblError"
        width: parent.width
        visible: item.rule.errorShown
        styleName: "text12HelveticaNormal"
        color: item.errorColor
        wrapMode: Text.WordWrap
        text: item.rule.errorText
    }

    Rectangle {
        readonly property real grow: item.rule.errorShown ? 1 : 0
        x: txt.x - 1.5 * item.scaleFactor * grow
        y: txt.y - 1 * item.scaleFactor * grow
        width: txt.width + 2.3 * item.scaleFactor * grow
        height: txt.height + 2.3 * item.scaleFactor * grow
        radius: 9 * item.scaleFactor
        color: "#FFFFFF"
        border.width: 1.2 * item.scaleFactor
        border.color: item.rule.errorShown ? item.errorColor : "#D5D5D5"
    }

    MobileDropdown {
        id: txt
        objectName: "txt"
        y: item.errorSpace
        width: parent.width
        showDefaultBorder: false
        enabled: item.rule.itemEnabled
        labelField: "shortDescription"
        labelStyleName: item.rule.labelStyleName
        dataProvider: item.rule.shownRows
        selectedIndex: item.rule.selectedIndex
        onItemSelected: (index, row) => item.rule.pick(index)
    }
}
