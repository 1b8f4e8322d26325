import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The date field: the chosen date written by dateFormat's letters (or the prompt while there
// is none) beside the field's arrow. A tap anywhere slides up its menu with the date panel;
// done there takes the panel's date into the field and raises done(date), cancel changes
// nothing. A date written from outside also turns the panel's spinner to it. The field builds
// its one menu when it is first shown and drops it when it leaves the display.
Item {
    id: field
    objectName: "mobileDatePicker"

    property alias selectedDate: rule.selectedDate
    property alias dateFormat: rule.dateFormat
    property alias prompt: rule.prompt
    property alias labelField: rule.labelField
    property alias minDateDifference: rule.minDateDifference
    property alias maxDateDifference: rule.maxDateDifference
    property alias labelStyleName: rule.labelStyleName
    property alias isRightAlign: rule.isRightAlign
    property alias displayLabelXPos: rule.displayLabelXPos
    property alias openFrom: rule.openFrom
    property bool showImage: false
    property string styleName: "mobileDatePicker"
    property var mobileDatePickerMenu: null
    readonly property alias rule: rule
    readonly property alias label: label
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal done(var selectedDate)

    function buildMenu() {
        if (mobileDatePickerMenu || !Window.window)
            return
        rule.build()
        const menu = menuComponent.createObject(null)
        menu.rule.placeOnTop(menu, field) /* qmllint disable type */ // createObject() gives the component's own type; Qt 6.4 types it as QObject
        menu.done.connect(takeDate)
        mobileDatePickerMenu = menu
        rule.menu = menu.rule
    }

    function dropMenu() {
        if (!mobileDatePickerMenu)
            return
        rule.menu = null
        mobileDatePickerMenu.destroy()
        mobileDatePickerMenu = null
    }

    function takeDate(date) {
        mobileDatePickerMenu.closeMenu()
        rule.take(date)
    }

    implicitHeight: 40 * scaleFactor

    Window.onWindowChanged: Window.window ? buildMenu() : dropMenu()
    Component.onCompleted: buildMenu()
    Component.onDestruction: dropMenu()

    MobileDatePickerRule {
        id: rule
        onDone: date => field.done(date)
    }

    Image {
        id: arrow
        objectName: "backgroundImage"
        anchors.right: parent.right
        anchors.rightMargin: 7 * field.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth * field.scaleFactor
        height: implicitHeight * field.scaleFactor
        mirror: rule.arrowRightToLeft
        source: {
            void StyleSheet.revision
            return StyleSheet.image(field.styleName, "backgroundImage")
        }
    }

    Image {
        objectName: "displayImage"
        anchors.left: parent.left
        anchors.leftMargin: 10 * field.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 25 * AppConstants.scaleFactor
        height: field.height / 2
        fillMode: Image.PreserveAspectFit
        visible: field.showImage
        source: {
            void StyleSheet.revision
            return StyleSheet.image(field.styleName, "displayImage")
        }
    }

    BexaLabel {
        id: label
        objectName: "displayLabel"
        anchors.left: parent.left
        anchors.leftMargin: rule.labelXPosSet ? rule.labelXPos * field.scaleFactor
                                              : (field.showImage ? 45 : 15) * field.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: field.width * (field.showImage ? 0.5 : 0.65)
        styleName: rule.shownStyleName
        text: rule.displayText
        maximumLineCount: 1
        elide: Text.ElideRight
        // "left" means the left edge, whatever the layout's direction.
        horizontalAlignment: rule.labelAlignedLeft && LayoutMirroring.enabled ? Text.AlignRight
                                                                              : Text.AlignLeft
    }

    MouseArea {
        objectName: "tapArea"
        anchors.fill: parent
        onClicked: {
            if (field.mobileDatePickerMenu)
                field.mobileDatePickerMenu.openMenu()
        }
    }

    Component {
        id: menuComponent
        MobileDatePickerMenu {}
    }
}
