pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Search

// The lines of the pending order that are out of stock, as the availability model lists them
// now; a row opens the line's options, back and the back-to-order button return to the review.
MobileView {
    id: view
    objectName: "outOfStockItemsListView"
    isBackActive: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property alias itemList: list
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real margin: 10 * scaleFactor

    Component.onCompleted: {
        rows.config = pm.rowProperties()
        list.model = pm.items()
    }
    onTearDown: {
        list.model = []
    }

    OutOfStockItemsListViewPM {
        id: pm
    }
    QtObject {
        id: rows
        property var config: ({})
    }
    ComponentListener {
        target: view
        event: ItemAvailabilityDetailsEvent.ITEM_CLICK
        onReceived: (data) => pm.openItem(data)
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }
    Item {
        id: header
        objectName: "actionBar"
        width: view.width
        height: 50 * view.scaleFactor

        IconButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            styleName: "iconBackWhiteButton"
            rtlRequested: true
            onClicked: pm.back()
        }
        Text {
            objectName: "title"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.pixelSize: 18 * view.scaleFactor
            text: Texts.itm_not_avlabl_title
        }
    }
    Text {
        id: instruction
        objectName: "instruction"
        x: view.margin
        y: header.height + view.margin
        width: view.width - 2 * view.margin
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 13 * view.scaleFactor
        color: "#F30129"
        text: Texts.itm_not_avlabl_body
    }
    BexaListView {
        id: list
        objectName: "outOfStockList"
        y: instruction.y + instruction.height + view.margin
        width: view.width
        height: backToOrder.y - y - view.margin
        clip: true
        delegate: OutOfStockItemRenderer {
            required property var modelData
            line: modelData
            config: rows.config
        }
    }
    StyleableButton {
        id: backToOrder
        objectName: "backToOrderButton"
        x: view.margin
        y: view.height - height - view.margin
        width: view.width - 2 * view.margin
        height: 40 * view.scaleFactor
        label: Texts.msol_ord_back_to_order_btn_text
        onClicked: pm.back()
    }
}
