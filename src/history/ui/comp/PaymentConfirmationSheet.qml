import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The confirmation sheet over a transparent layer that catches every tap on the screen while
// the sheet is up; a tap on the layer cancels. Slides in 0.5 s; agree and cancel are reported
// once the sheet is down, or agree at once with sendsAtOnce.
Item {
    id: sheetArea
    property bool shown: false
    property string title: ""
    property string body: ""
    property string agreeLabel: ""
    property string cancelLabel: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias sheet: sheet
    property bool sendsAtOnce: false
    property var pending: null
    signal agreed()
    signal cancelled()

    visible: shown || slide.running || sheet.y < height

    function leave(action) {
        if (pending !== null)
            return
        pending = action
        if (action === "agree" && sendsAtOnce) {
            pending = "done"
            agreed()
        }
        slide.to = height
        slide.start()
    }

    onShownChanged: {
        if (!shown)
            return
        pending = null
        sheet.y = height
        slide.to = height - sheet.height
        slide.start()
    }

    MouseArea {
        objectName: "modalLayer"
        anchors.fill: parent
        onClicked: sheetArea.leave("cancel")
    }

    Rectangle {
        id: sheet
        objectName: "sheet"
        width: parent.width
        height: sheetColumn.height + 40 * sheetArea.scaleFactor
        y: sheetArea.height
        color: "#FFFFFF"
        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: sheetColumn
            x: 20 * sheetArea.scaleFactor
            y: 20 * sheetArea.scaleFactor
            width: parent.width - 40 * sheetArea.scaleFactor
            spacing: 12 * sheetArea.scaleFactor
            BexaLabel {
                width: parent.width
                textFormat: Text.PlainText
                styleName: "text16HelveticaBold"
                text: sheetArea.title
            }
            BexaLabel {
                objectName: "sheetBody"
                width: parent.width
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                textFormat: Text.PlainText
                styleName: "text14HelveticaNormal"
                text: sheetArea.body
            }
            StyleableButton {
                objectName: "agreeButton"
                width: parent.width
                label: sheetArea.agreeLabel
                onClicked: sheetArea.leave("agree")
            }
            StyleableButton {
                objectName: "cancelButton"
                width: parent.width
                label: sheetArea.cancelLabel
                onClicked: sheetArea.leave("cancel")
            }
        }
    }

    NumberAnimation {
        id: slide
        target: sheet
        property: "y"
        duration: 500
        onFinished: {
            const action = sheetArea.pending
            sheetArea.pending = null
            if (action === "agree")
                sheetArea.agreed()
            else if (action === "cancel")
                sheetArea.cancelled()
        }
    }
}
