pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Customers

// The representative's customer list: a top bar with the add button and the search box, the
// busy indicator of a refresh, the pull indicator, the rows grouped under letter headings, the
// letter strip and the title panel. Its owner gives the rows (a collection of its own, which
// destroyList() empties), the renderer's properties, the search text to filter by and the handling
// of selections and of EDIT_CUSTOMER_FORM, which a row raises and which bubbles out of here.
// The letter strip and the title panel stay inactive: hidden, and not shown again.
Item {
    id: component
    objectName: "customerList"

    // The rows: a RecordListModel of CustomerDetailsVO. Giving them applies the scroll policy
    // and ends a refresh.
    property var dataProvider: null
    property string currentTitle: ""
    // Pop-up mode (the picker): no add button, the search box centred.
    property bool isPopupView: false
    // The row renderer's properties.
    property bool isEdit: false
    property int allowCustInfoUpdate: 0

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias rule: rule
    readonly property alias topBar: topBar
    readonly property alias addButton: addButton
    readonly property alias searchBox: searchBox
    readonly property alias topGroup: topGroup
    readonly property alias topLoader: topLoader
    readonly property alias loadingGroup: loadingGroup
    readonly property alias vgrp: vgrp
    readonly property alias scrlr: scrlr
    readonly property alias filteredList: filteredList
    readonly property alias alphabetObj: alphabetObj
    readonly property alias titlePanel: titlePanel

    // A row was tapped and became the list's selection; item is its CustomerDetailsVO.
    signal selectionChange(int index, int isHeading, var item)
    signal searchTextChange(string text)

    onDataProviderChanged: rule.setDataProvider(dataProvider)

    // The picker's way: rows straight to the list, with no pull gesture.
    function setListRows(rows) {
        rule.setListRows(rows)
    }

    function setComponentPosition() {
        // Bound, so the layout follows the component's size once its owner is placed.
        if (isPopupView) {
            addButton.visible = false
            searchBox.width = Qt.binding(() => component.width * 0.9)
            searchBox.x = Qt.binding(() => (component.width - searchBox.width) / 2)
        } else {
            addButton.visible = true
            searchBox.width = Qt.binding(() => AppConstants.appWidth
                                         - (40 * scaleFactor + addButton.width))
            // After the add button from the reading edge.
            searchBox.x = Qt.binding(() => {
                const start = 25 * scaleFactor + addButton.width
                return topBar.LayoutMirroring.enabled ? topBar.width - start - searchBox.width
                                                      : start
            })
        }
        topBar.visible = true
    }

    function hideControls() {
        alphabetObj.visible = false
        titlePanel.visible = false
    }

    function showControls() {
    }

    // Named so because QML keeps destroy() for deleting the object.
    function destroyList() {
        rule.destroyRows()
        filteredList.model = null
        for (let i = 0; i < component.children.length; ++i)
            component.children[i].visible = false
    }

    CustomerListRule {
        id: rule
    }

    // A refresh that fails brings no rows; without these the busy mark would stay and the empty
    // list could never be pulled again.
    BusListener {
        event: AppErrorEvent.INVALID_DATA_FORMAT
        enabled: rule.loadingFlag
        onReceived: rule.loadFailed()
    }
    BusListener {
        event: AppErrorEvent.NETWORK_FAILURE
        enabled: rule.loadingFlag
        onReceived: rule.loadFailed()
    }
    BusListener {
        event: AppErrorEvent.ON_RESULT_ERROR
        enabled: rule.loadingFlag
        onReceived: rule.loadFailed()
    }
    BusListener {
        event: AppDataEvent.CUSTOMER_LIST_LOAD_FAILURE
        enabled: rule.loadingFlag
        onReceived: rule.loadFailed()
    }

    Item {
        id: topBar
        objectName: "topBar"
        width: parent.width
        height: 50 * component.scaleFactor
        visible: false

        AddButton {
            id: addButton
            anchors.left: parent.left
            anchors.leftMargin: 10 * component.scaleFactor
            height: parent.height
        }

        SearchInputBox {
            id: searchBox
            objectName: "searchBox"
            anchors.verticalCenter: parent.verticalCenter
            width: 0
            height: rule.searchHeight * component.scaleFactor
            Component.onCompleted: {
                formItem.txt.styleName = "text14HelveticaBold"
                formItem.lblPrompt.font = StyleSheet.font("text14HelveticaBold")
            }
        }

        Connections {
            target: searchBox.formItem.txt
            function onTextChanged() {
                component.searchTextChange(searchBox.formItem.txt.text)
            }
        }
    }

    Item {
        id: vgrp
        objectName: "vgrp"
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Flickable {
            id: scrlr
            objectName: "scrlr"
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: height
            flickableDirection: Flickable.VerticalFlick
            interactive: rule.outerScrolls
            onContentYChanged: rule.outerScrolled(contentY)
            onVerticalOvershootChanged: rule.outerContentChanged(verticalOvershoot)

            BexaListView {
                id: filteredList
                objectName: "filteredList"
                width: scrlr.width
                height: scrlr.height
                clip: true
                interactive: rule.listScrolls
                boundsBehavior: Flickable.DragOverBounds
                currentIndex: -1
                highlightFollowsCurrentItem: false
                model: rule.shownRows
                onDraggingChanged: dragging ? rule.press() : rule.release()
                onContentYChanged: {
                    if (rule.pulling)
                        rule.move(contentY - originY)
                }

                delegate: CustomerLabelItemRenderer {
                    isEdit: component.isEdit
                    allowCustInfoUpdate: component.allowCustInfoUpdate
                    listRule: rule
                    onTapped: index => {
                        filteredList.currentIndex = index
                        component.selectionChange(index, rule.isHeadingAt(index),
                                                  rule.recordAt(index))
                    }
                }
            }
        }

        ManualProgressPie {
            id: loadingGroup
            objectName: "loadingGroup"
            anchors.top: parent.top
            anchors.topMargin: 10 * component.scaleFactor
            width: parent.width
            height: 50 * component.scaleFactor
            visible: rule.pulling
            progress: rule.progress
            Connections {
                target: rule
                function onResetProgress() {
                    loadingGroup.resetProgressBar()
                }
            }
        }

        Item {
            id: topGroup
            objectName: "topGroup"
            anchors.centerIn: parent
            width: topLoader.width
            height: topLoader.height
            visible: rule.loadingFlag

            BexaLoader {
                id: topLoader
                objectName: "topLoader"
                running: topGroup.visible
            }
        }
    }

    Column {
        id: alphabetObj
        objectName: "alphabetObj"
        anchors.right: parent.right
        anchors.top: vgrp.top
        visible: false
    }

    Rectangle {
        id: titlePanel
        objectName: "titlePanel"
        anchors.top: vgrp.top
        width: parent.width
        height: 25 * component.scaleFactor
        color: "#9B9B9B"
        visible: false

        BexaLabel {
            objectName: "titleButten"
            anchors.left: parent.left
            anchors.leftMargin: 15 * component.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text15HelveticaBold"
            color: "#FFFFFF"
            text: component.currentTitle
        }
    }
}
