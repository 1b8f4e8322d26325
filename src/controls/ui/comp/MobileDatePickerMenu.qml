import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The date picker's menu: a layer over the whole application that parks below it until
// openMenu(). Opening dims the screen and slides the date panel up from below in 0.5 s; only
// the panel's cancel and done end it (a tap on the dimmed area does nothing, nor does the back
// key). Cancel closes the menu itself; done is reported with done(date), and the picker field
// closes the menu. The panel always runs left to right.
Item {
    id: menu
    objectName: "mobileDatePickerMenu"

    property alias selectedDate: rule.selectedDate
    property alias minDateDifference: rule.minDateDifference
    property alias maxDateDifference: rule.maxDateDifference
    readonly property alias rule: rule
    readonly property alias control: control
    readonly property int slideDuration: 500
    // How far the panel's bottom edge sits above the menu's bottom: below 0 it is out of sight.
    property real bottomOffset: -control.maxHeight
    property Item focusBeforeOpen: null

    signal done(var selectedDate)

    function openMenu() {
        if (!rule.beginOpen())
            return
        focusBeforeOpen = menu.Window.activeFocusItem
        menu.forceActiveFocus()
        slide.from = NaN
        slide.to = 0
        slide.start()
    }

    function closeMenu() {
        if (!rule.beginClose())
            return
        slide.from = NaN
        slide.to = -control.height
        slide.start()
    }

    width: parent ? parent.width : AppConstants.appWidth
    height: parent ? parent.height : AppConstants.appHeight
    y: rule.state === MobileDatePickerMenuRule.Closed ? height : 0
    visible: rule.state !== MobileDatePickerMenuRule.Closed

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Back && rule.state !== MobileDatePickerMenuRule.Closed)
            event.accepted = true
    }

    MobileDatePickerMenuRule {
        id: rule
        control: control.rule
        onStateChanged: {
            if (state !== MobileDatePickerMenuRule.Closed)
                return
            menu.focus = false
            if (menu.focusBeforeOpen)
                menu.focusBeforeOpen.forceActiveFocus()
            menu.focusBeforeOpen = null
        }
    }

    Tween {
        id: slide
        target: menu
        property: "bottomOffset"
        duration: menu.slideDuration
        easing: Tween.OutExpo
        onFinished: rule.closeFinished()
    }

    Rectangle {
        objectName: "dimLayer"
        anchors.fill: parent
        color: "#000000"
        opacity: 0.3
        visible: rule.state === MobileDatePickerMenuRule.Open
    }

    MouseArea {
        objectName: "dimmedArea"
        anchors.fill: parent
    }

    MobileDateTimeControl {
        id: control
        width: menu.width
        y: menu.height - height - menu.bottomOffset
        onDone: date => menu.done(date)
        onCancel: menu.closeMenu()
    }
}
