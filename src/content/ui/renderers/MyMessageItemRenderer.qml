import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Content

// One in-box row: the message text and its age over a delete area uncovered by a swipe toward
// the leading edge. Touches go to the row's rule; the row's events go up to its list only, as
// signals (closeOpenItem, deleteRecord, itemClick, markChanged), never on the bus. In
// right-to-left layout the row is mirrored with the app, so the swipe is measured mirrored.
Item {
    id: row
    objectName: "myMessageItemRenderer"

    property MyMessagesListState listState: null
    property int itemIndex: -1
    property string msgTxt: ""
    property int msgVwdInd: 0
    property var fromDt
    property string msgType: ""
    property bool isMarkeForDeletion: false
    property var record: ({})
    property string today: "[Today]"
    property string dayAgo: "[Day Ago]"
    property string daysAgo: "[Days Ago]"
    property string am: "[AM]"
    property string pm: "[PM]"
    property int use24HourTimeFormat: 0
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool editMode: listState ? listState.isEditMode : false
    readonly property alias rule: rule

    signal closeOpenItem(int currentItem)
    signal deleteRecord(var itemData)
    signal itemClick(var item, int index)
    signal markChanged(int index, bool marked)

    // The age text is computed when a record is set and stays while the row is on screen.
    function recordSet() {
        ageLabel.text = rule.ageText(fromDt, today, dayAgo, daysAgo, am, pm, use24HourTimeFormat)
        rule.recordSet()
    }

    function mirrored(x) {
        return LayoutMirroring.enabled ? width - x : x
    }

    height: 45 * scaleFactor + messageLabel.height + ageLabel.height

    onRecordChanged: recordSet()
    onFromDtChanged: recordSet()
    onEditModeChanged: rule.recordSet()

    MyMessageRowRule {
        id: rule
        listState: row.listState
        index: row.itemIndex
        scaleFactor: row.scaleFactor
        isOutage: row.msgType.toUpperCase() === "OUTAGE"
        onCloseOthers: currentItem => row.closeOpenItem(currentItem)
        onTapped: index => row.itemClick(row.record, index)
        onAnimateTo: target => {
            slide.to = target
            slide.restart()
        }
    }

    Rectangle {
        id: deleteArea
        objectName: "deleteArea"
        anchors.right: parent.right
        width: rule.deleteWidth
        height: parent.height
        color: "#F1F1F1"

        // The whole area is the remove icon's touch target.
        IconButton {
            objectName: "deleteAreaTouch"
            anchors.fill: parent
            styleName: "iconWishlistRemoveButton"
            enabled: rule.isOpen && !row.editMode
            onClicked: row.deleteRecord(row.record)
        }
    }

    Rectangle {
        id: content
        objectName: "messageContent"
        x: LayoutMirroring.enabled ? -rule.offset : rule.offset
        width: parent.width
        height: parent.height
        color: "white"
        border.color: "#CCCCCC"

        NumberAnimation {
            id: slide
            target: content
            property: "x"
            duration: 200
            onFinished: rule.finishAnimation()
        }

        CheckboxCircular {
            id: check
            objectName: "messageCheck"
            visible: row.editMode
            enabled: !rule.isOutage
            selected: row.isMarkeForDeletion
            anchors.left: parent.left
            anchors.leftMargin: 10 * row.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            onSelectionChange: row.markChanged(row.itemIndex, selected)
        }

        Text {
            id: messageLabel
            objectName: "messageText"
            // Set, not implied by the letters, so that right to left a message in Latin
            // letters starts at the reading edge like the row around it.
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: row.msgTxt
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            width: row.width * 0.75
            font.bold: row.msgVwdInd !== 1
            font.pixelSize: 15 * row.scaleFactor
            color: rule.isOutage ? "#F30129" : "black"
            anchors.top: parent.top
            anchors.topMargin: 20 * row.scaleFactor
            anchors.left: row.editMode ? check.right : parent.left
            anchors.leftMargin: (row.editMode ? 10 : 15) * row.scaleFactor
        }

        Text {
            id: ageLabel
            objectName: "ageText"
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            maximumLineCount: 1
            font.pixelSize: 11 * row.scaleFactor
            color: "#999999"
            anchors.top: messageLabel.bottom
            anchors.topMargin: 10 * row.scaleFactor
            anchors.left: row.editMode ? check.right : parent.left
            anchors.leftMargin: 15 * row.scaleFactor
        }

        MouseArea {
            objectName: "rowTouch"
            anchors.fill: parent
            preventStealing: rule.offset < 0
            onPressed: mouse => rule.touchDown(row.mirrored(mouse.x + content.x))
            onPositionChanged: mouse => rule.move(row.mirrored(mouse.x + content.x))
            onReleased: rule.release()
            // In edit mode the whole content is the check box's touch target. The box flips
            // through its own rule, so its mark stays bound to the record's.
            onClicked: {
                if (row.editMode && check.enabled)
                    check.rule.tap()
            }
            onCanceled: rule.leave()
            onExited: if (pressed) rule.leave()
        }
    }
}
