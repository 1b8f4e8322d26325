pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Content

// The message in-box: the messages newest first with the unread count in the title, a tap
// opens one (read mark, then its payload is routed), a swipe or the edit mode deletes. The
// rules live in MyMessagesViewRule; this file lays the screen out and feeds it the touches and
// the bus events it hears.
MobileView {
    id: view
    objectName: "myMessagesView"
    screenName: "my_messages"
    viewPageName: "Launch:Inbox:Landing"
    viewSection: "Launch"
    isMenuShow: true
    isBackActive: true

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: pm
    readonly property alias rule: viewRule

    onEntered: viewRule.activate(view.navData)
    onTearDown: viewRule.release()

    MyMessagesPresentationModel {
        id: pm
    }

    MyMessagesViewRule {
        id: viewRule
        presentationModel: pm
        pageTitle: Texts.mi_page_title
    }

    BusListener {
        event: ViewEvent.SHOW_MY_MESSAGE_LIST
        onReceived: viewRule.showList()
    }
    BusListener {
        event: ViewEvent.NO_MESSAGE_FOUND
        onReceived: viewRule.showNoMessages()
    }
    BusListener {
        event: ViewEvent.UPDATE_MESSAGE_STATUS
        onReceived: viewRule.readConfirmed()
    }
    BusListener {
        event: ViewEvent.DELETE_MESSAGE_SUCCESS
        onReceived: viewRule.deleteConfirmed()
    }
    BusListener {
        event: AppErrorEvent.NETWORK_FAILURE
        onReceived: viewRule.loadFailed()
    }
    BusListener {
        event: AppErrorEvent.ON_RESULT_ERROR
        onReceived: viewRule.loadFailed()
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    HeaderNavigation {
        id: header
        objectName: "myMessagesHeader"
        anchors.top: parent.top
        lblViewTitle.text: viewRule.title

        Component.onCompleted: {
            menuButton.parent = navBar
            actionArea.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }

        // The trash or, in edit mode, the cross; the whole area is one touch target.
        Item {
            id: actionArea
            objectName: "actionArea"
            width: 48 * view.scaleFactor
            height: 48 * view.scaleFactor
            enabled: viewRule.actionAreaEnabled
            opacity: enabled ? 1 : 0.4

            IconButton {
                objectName: "trashIcon"
                anchors.centerIn: parent
                styleName: "iconTrashButton"
                visible: viewRule.trashVisible
                enabled: false
            }
            IconButton {
                objectName: "crossIcon"
                anchors.centerIn: parent
                styleName: "iconCrossButton"
                visible: viewRule.crossVisible
                enabled: false
            }
            MouseArea {
                objectName: "actionAreaTouch"
                anchors.fill: parent
                enabled: viewRule.trashVisible || viewRule.crossVisible
                onClicked: viewRule.toggleEditMode()
            }
        }
    }

    Rectangle {
        id: busyRow
        objectName: "busyRow"
        anchors.top: header.bottom
        width: parent.width
        height: visible ? 44 * view.scaleFactor : 0
        visible: viewRule.busyRowVisible
        color: "#F1F1F1"

        BexaLoader {
            anchors.centerIn: parent
            running: busyRow.visible
        }
    }

    BexaListView {
        id: messageList
        objectName: "messageList"
        anchors.top: busyRow.bottom
        anchors.bottom: deleteBar.visible ? deleteBar.top : parent.bottom
        width: parent.width
        clip: true
        visible: !viewRule.noMessagesVisible
        model: viewRule.messages /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
        currentIndex: viewRule.selectedIndex
        interactive: viewRule.listState.listInteractive
        boundsBehavior: Flickable.DragOverBounds
        // A selected row is drawn like any other.
        highlightFollowsCurrentItem: false

        readonly property real pullDistance: originY - contentY

        onDraggingChanged: dragging ? viewRule.pullBegan() : viewRule.pullEnded()
        onPullDistanceChanged: if (dragging) viewRule.pullMoved(pullDistance)

        delegate: MyMessageItemRenderer {
            id: row
            required property int index
            required property var model
            width: ListView.view.width
            listState: viewRule.listState
            itemIndex: index
            msgTxt: model.msgTxt
            msgVwdInd: model.msgVwdInd
            fromDt: model.fromDt
            msgType: model.msgType
            isMarkeForDeletion: model.isMarkeForDeletion
            record: viewRule.messages.get(index) /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
            today: Texts.mi_today
            dayAgo: Texts.mi_day_ago
            daysAgo: Texts.mi_days_ago
            am: Texts.mi_time_ind_am
            pm: Texts.mi_time_ind_pm
            use24HourTimeFormat: view.presentationModel.use24HourTimeFormat()

            onCloseOpenItem: currentItem => viewRule.closeRowsExcept(currentItem)
            onItemClick: (item, rowIndex) => viewRule.rowTapped(rowIndex)
            onDeleteRecord: viewRule.deleteRow(row.itemIndex)
            onMarkChanged: (rowIndex, marked) => viewRule.markRow(rowIndex, marked)

            Connections {
                target: viewRule
                function onCloseRowsExcept(currentItem) {
                    if (currentItem !== row.itemIndex)
                        row.rule.closeOpenItem()
                }
            }
        }
    }

    ManualProgressPie {
        id: pullIndicator
        objectName: "pullIndicator"
        anchors.top: busyRow.bottom
        anchors.topMargin: 10 * view.scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: 50 * view.scaleFactor
        height: 50 * view.scaleFactor
        visible: viewRule.pullIndicatorVisible
        progress: viewRule.pullProgress
    }

    // Without rows the screen itself is pulled to reload.
    Flickable {
        id: emptyArea
        objectName: "emptyArea"
        anchors.top: busyRow.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: viewRule.noMessagesVisible
        interactive: viewRule.emptyPullEnabled
        contentHeight: height + 1
        boundsBehavior: Flickable.DragOverBounds

        onContentYChanged: if (dragging) viewRule.emptyPulled(originY - contentY)

        BexaLabel {
            objectName: "noMessagesText"
            width: emptyArea.width - 40 * view.scaleFactor
            x: 20 * view.scaleFactor
            y: (emptyArea.height - height) / 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            styleName: "text15HelveticaNormal"
            text: Texts.mi_no_messages
        }
    }

    Item {
        id: backToTop
        objectName: "backToTop"
        anchors.right: parent.right
        anchors.rightMargin: 15 * view.scaleFactor
        anchors.bottom: messageList.bottom
        anchors.bottomMargin: 15 * view.scaleFactor
        width: 40 * view.scaleFactor
        height: 40 * view.scaleFactor
        visible: messageList.visible && messageList.contentY - messageList.originY > 10

        Image {
            anchors.fill: parent
            source: {
                void StyleSheet.revision
                return StyleSheet.image("backToTopButton")
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: messageList.positionViewAtBeginning()
        }
    }

    Rectangle {
        id: deleteBar
        objectName: "deleteBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 75 * view.scaleFactor
        visible: viewRule.listState.isEditMode
        color: "#F1F1F1"

        StyleableButton {
            objectName: "deleteButton"
            anchors.centerIn: parent
            label: Texts.mi_btn_delete
            onClicked: viewRule.deleteMarked()
        }
    }
}
