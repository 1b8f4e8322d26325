import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// The brochure's extras panel: slides up over the viewer, lists every multimedia item of the
// selected brochure with the type filter when more than one type is present, and opens a
// tapped item in a new detail pop-over. One panel per opening: the header's tap slides it down
// and releases it; the rows' SET_FAVORITE, SEND_MESSAGE and SHARE_BROCHURE bubble out to the
// viewer. The content is built by the model's own delay from open().
Item {
    id: panel
    objectName: "brochureExtras"

    property var multimediaPopOverView: null
    readonly property alias presentationModel: pm
    readonly property real s: StyleSheet.scaleFactor
    readonly property real headerHeight: 49 * s
    // The app header's height, AppConstants::APP_HEADER_HEIGHT, which is not readable from QML.
    readonly property real appHeaderHeight: 50 * s
    readonly property bool isOpen: pm.isOpen
    property bool spinnerShown: false

    function open() {
        if (parent) {
            width = parent.width
            height = parent.height
        }
        y = height - appHeaderHeight
        pm.open()
        slideIn.start()
    }

    function close() {
        slideIn.stop()
        slideOut.to = panel.y + panel.height
        slideOut.start()
    }

    // Called from C++ as destroy(); inside QML the engine's own destroy() would win, so the
    // panel's own code calls releasePanel().
    function destroy() {
        releasePanel()
    }

    // Once: the pending build is dropped with the content; the pop-over is left as it is.
    function releasePanel() {
        if (!pm.isOpen)
            return
        spinnerShown = false
        multimediaPopOverView = null
        pm.release()
    }

    function onItemSelected(media) {
        if (multimediaPopOverView) {
            multimediaPopOverView.close()
            multimediaPopOverView = null
        }
        multimediaPopOverView = detailComponent.createObject(panel, {
            mediaData: media,
            supportBrochureShare: pm.supportBrochureShare,
            hideEmailShare: pm.hideEmailShare
        })
        multimediaPopOverView.open()
    }

    BrochureExtrasPM {
        id: pm
        onBuilt: panel.spinnerShown = false
    }

    Tween {
        id: slideIn
        target: panel
        property: "y"
        to: 0
        duration: 800
        onFinished: panel.spinnerShown = pm.isOpen && !pm.isBuilt
    }
    Tween {
        id: slideOut
        target: panel
        property: "y"
        duration: 800
        onFinished: panel.releasePanel()
    }

    Component {
        id: detailComponent
        MultimediaDetailsPopOverView {}
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Rectangle {
        id: header
        objectName: "extrasHeader"
        width: parent.width
        height: 43 * panel.s
        color: "#7F7F7F"
        LayoutMirroring.enabled: AppConstants.isRtl
        LayoutMirroring.childrenInherit: true

        BexaLabel {
            objectName: "extrasTitle"
            anchors.left: parent.left
            anchors.leftMargin: 15 * panel.s
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 60 * panel.s
            elide: Text.ElideRight
            color: "#FFFFFF"
            textFormat: Text.PlainText
            text: Texts.eg_subheader
        }
        StyleableBitmapImage {
            objectName: "extrasClose"
            anchors.right: parent.right
            anchors.rightMargin: 13 * panel.s
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * panel.s
            height: 18 * panel.s
            styleName: "whiteCrossIcon"
        }
    }

    Item {
        id: content
        objectName: "extrasContent"
        y: header.height
        width: parent.width
        height: parent.height - header.height
        visible: pm.isBuilt

        MobileDropdown {
            id: filter
            objectName: "extrasFilter"
            x: 10 * panel.s
            y: visible ? 10 * panel.s : 0
            width: parent.width - 20 * panel.s
            height: visible ? implicitHeight : 0
            visible: pm.filterShown
            labelField: "typeName"
            dataProvider: pm.filterEntries
            selectedIndex: pm.filterIndex
            onItemSelected: index => pm.selectFilter(index)
        }
        Rectangle {
            id: line
            objectName: "extrasFilterLine"
            y: filter.visible ? filter.y + filter.height + 10 * panel.s : 0
            width: parent.width
            height: visible ? 1 : 0
            visible: pm.filterShown
            color: "#D8D8D8"
        }
        MultimediaList {
            id: list
            objectName: "extrasList"
            y: line.visible ? line.y + line.height : 0
            width: parent.width
            height: parent.height - y
            visible: pm.listShown
            dataProvider: pm.isBuilt ? pm.items : null /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
            user: pm.rowPresets.user || "" /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            viewDataObj: pm.viewDataObj
            pageTxt: pm.rowPresets.pageTxt || "" /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            isPageVisible: true
            showFavorites: pm.rowPresets.showFavorites === undefined ? 1 /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                                                                      : pm.rowPresets.showFavorites
            supportBrochureShare: pm.rowPresets.supportBrochureShare || 0 /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            hideEmailShare: pm.rowPresets.hideEmailShare || 0 /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            showVKShare: pm.rowPresets.showVKShare || 0 /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
        }
    }

    BexaLabel {
        objectName: "extrasEmpty"
        anchors.centerIn: parent
        width: parent.width - 30 * panel.s
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        visible: pm.emptyShown
        text: Texts.eg_media_not_found
    }

    BexaLoader {
        objectName: "extrasSpinner"
        anchors.centerIn: parent
        visible: panel.spinnerShown
        running: visible
    }

    MouseArea {
        objectName: "extrasHeaderTouch"
        width: parent.width
        height: panel.headerHeight
        z: 10
        enabled: pm.isOpen
        onClicked: panel.close()
    }

    ComponentListener {
        target: list
        enabled: pm.isOpen
        event: MultimediaListEvent.ITEM_SELECTED
        onReceived: data => panel.onItemSelected(data)
    }
    ComponentListener {
        target: list
        enabled: pm.isOpen
        event: ViewEvent.CLOSE_OPEN_ITEM
        onReceived: data => list.closeOpenItems(data.currentItem)
    }
}
