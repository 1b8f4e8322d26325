pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The option sheet of the multimedia detail pop-over: one text row per label on a white
// rounded card, over a dimming layer as wide as the app. A row's tap raises
// ViewEvent.SHARE_MULTIMEDIA (data: the option number as text) on the sheet, then closeModal;
// a tap on the dimming layer only closeModal. The holder slides it (slideTo).
Item {
    id: sheet
    objectName: "shareProductOptions"

    property var labelArray: []
    property bool _isOpen: false
    readonly property alias modalWindow: modal
    readonly property alias card: card
    readonly property real s: StyleSheet.scaleFactor
    property real appWidth: AppConstants.appWidth
    property real appHeight: AppConstants.appHeight

    signal closeModal()

    function openAt(bottom) {
        _isOpen = true
        modal.visible = true
        card.visible = true
        slide.to = bottom - card.height
        slide.start()
    }

    function closeTo(top) {
        _isOpen = false
        modal.visible = false
        slide.to = top
        slide.start()
    }

    function onAppResize(height, width) {
        appWidth = width
        appHeight = height
        if (_isOpen) {
            slide.stop()
            card.y = height - card.height - 34 * s
        }
    }

    // Called from C++ as destroy(); the holder's own code calls releaseSheet().
    function destroy() {
        releaseSheet()
    }

    function releaseSheet() {
        _isOpen = false
        labelArray = []
        modal.visible = false
        card.visible = false
    }

    function pick(index) {
        modal.visible = false
        card.visible = false
        _isOpen = false
        ComponentEvents.raise(sheet, ViewEvent.SHARE_MULTIMEDIA, String(index), {}, false)
        closeModal()
    }

    width: appWidth
    height: appHeight

    Rectangle {
        id: modal
        objectName: "modalWindow"
        width: sheet.appWidth
        height: AppConstants.appHeight
        color: "#000000"
        opacity: 0.4
        visible: false
        MouseArea {
            anchors.fill: parent
            onClicked: {
                modal.visible = false
                card.visible = false
                sheet._isOpen = false
                sheet.closeModal()
            }
        }
    }

    Rectangle {
        id: card
        objectName: "optionCard"
        x: sheet.appWidth * 0.02
        y: AppConstants.appHeight + 50 * sheet.s
        width: sheet.appWidth * 0.96
        height: rows.height
        radius: 8 * sheet.s
        color: "#FFFFFF"
        visible: false

        Column {
            id: rows
            width: parent.width
            Repeater {
                model: sheet.labelArray
                delegate: Item {
                    id: row
                    required property int index
                    required property string modelData
                    objectName: "option" + index
                    width: rows.width
                    height: label.height + 30 * sheet.s
                    BexaLabel {
                        id: label
                        objectName: "optionLabel"
                        y: 15 * sheet.s
                        width: parent.width - 30 * sheet.s
                        x: 15 * sheet.s
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        styleName: "text14HelveticaNormal"
                        text: row.modelData
                    }
                    Rectangle {
                        visible: row.index > 0
                        width: parent.width
                        height: 1
                        color: "#D8D8D8"
                    }
                    MouseArea {
                        objectName: "optionTouch"
                        anchors.fill: parent
                        onClicked: sheet.pick(row.index)
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: slide
        target: card
        property: "y"
        duration: AnimationSpeed.scaled(300)
    }
}
