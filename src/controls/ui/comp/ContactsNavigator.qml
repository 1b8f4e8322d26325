pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The contact bar: a white rounded panel with a row of buttons to call, send a text message,
// write an e-mail or open a map of a place, and an optional caption above them (a person's
// name). navigatorData holds the entries {type, data} in order; a call or message entry may
// hold several numbers joined by "&", which are offered in a pop-up menu first. Each tap also
// raises contactNavigatorEvent on the bar. userActionType ("CusttoRep" or "ReptoCust") names
// the direction of the contact in the analytics clicks.
Item {
    id: bar

    property var navigatorData: []
    property string label: ""
    property alias userActionType: actions.userActionType
    readonly property alias actions: actions
    readonly property alias row: row
    readonly property alias caption: caption
    readonly property real scaleFactor: StyleSheet.scaleFactor
    property var buttons: []
    property int gap: 23

    signal contactNavigatorEvent(string type, var data)

    function rebuild() {
        buttons = actions.buttons(navigatorData || [])
        gap = actions.gap((navigatorData || []).length)
    }

    function handleTap(type, data) {
        actions.act(type, data)
        bar.contactNavigatorEvent(type, data)
    }

    function openNumberMenu(numbers) {
        const menu = numberMenuComponent.createObject(bar)
        menu.rule.placeOnTop(menu, bar) /* qmllint disable type */ // createObject() gives the component's own type; Qt 6.4 types it as QObject
        menu.openMenu()
        menu.selectedIndex = -1
        menu.dataProvider = numbers
    }

    implicitWidth: Math.max(100 * scaleFactor, row.width)
    height: (label !== "" ? 115 : 62) * scaleFactor

    onNavigatorDataChanged: Qt.callLater(rebuild) /* qmllint disable type */ // Qt.callLater is a method; Qt 6.4's type data lists it as a value

    ContactActions {
        id: actions
        onChooseNumber: numbers => bar.openNumberMenu(numbers)
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: "#FFFFFF"
        radius: 5 * bar.scaleFactor
    }

    BexaLabel {
        id: caption
        objectName: "caption"
        visible: bar.label !== ""
        text: bar.label
        width: bar.width
        topPadding: 20 * bar.scaleFactor
        // At the reading edge: the layout's mirroring turns the alignment (and so the side
        // of the padding) to the right in right-to-left markets.
        leftPadding: LayoutMirroring.enabled ? 0 : 15 * bar.scaleFactor
        rightPadding: LayoutMirroring.enabled ? 15 * bar.scaleFactor : 0
        styleName: "text16HelveticaNormal"
        color: "#000000"
        horizontalAlignment: Text.AlignLeft
    }

    Row {
        id: row
        objectName: "buttonRow"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: bar.label !== "" ? 20 * bar.scaleFactor : 0
        spacing: bar.gap * bar.scaleFactor

        Repeater {
            model: bar.buttons

            delegate: Row {
                id: entry
                required property var modelData
                spacing: row.spacing

                Rectangle {
                    objectName: "separator"
                    visible: entry.modelData.separatorBefore
                    width: 1
                    height: 41 * bar.scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#999999"
                }

                ContactNavigatorItem {
                    kind: entry.modelData.kind
                    contactData: entry.modelData.data
                    enabled: entry.modelData.enabled
                    anchors.verticalCenter: parent.verticalCenter
                    onContactNavigatorEvent: (type, data) => bar.handleTap(type, data)
                }
            }
        }
    }

    Component {
        id: numberMenuComponent

        MobileMenu {
            id: menu
            onDropdownItemClick: index => {
                menu.selectedIndex = index
                actions.pickNumber(index)
                menu.closeMenu()
            }
            Connections {
                target: menu.rule
                function onStateChanged() {
                    if (menu.rule.state === MobileMenuRule.Parked)
                        menu.destroy()
                }
            }
        }
    }
}
