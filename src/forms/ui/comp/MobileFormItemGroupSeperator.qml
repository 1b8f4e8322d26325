import QtQuick
import Bexa.Controls
import Bexa.Forms

// The separator between the field groups of a form: a line with its caption ("Or").
Item {
    id: item

    property MobileFormItemGroupSeperatorRule rule: MobileFormItemGroupSeperatorRule {}
    readonly property alias lineSeparator: lineSeparator

    implicitWidth: parent ? parent.width : 200
    implicitHeight: lineSeparator.implicitHeight

    LineSeparator {
        id: lineSeparator
        objectName: "lineSeparator"
        width: item.width
        displayText: item.rule.caption
    }
}
