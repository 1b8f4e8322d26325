import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls
import Bexa.Offers

// The panel both offer overlays share: a shadow strip, the order-type drop-down (confirmation
// overlay only), the customer field, confirm and cancel, over a modal layer of its own at the
// top level. It sends nothing: its creator moves it on closeModal and showModal and reads
// customerID (and orderType) on addToOrder.
Item {
    id: panel

    property alias withOrderType: choice.withOrderType
    property alias showCustomerList: choice.showCustomerList
    property alias visibilty: choice.visibilty
    readonly property alias customerID: choice.customerID
    readonly property alias orderType: choice.orderType
    readonly property alias choice: choice
    readonly property alias confirm: confirmButton
    readonly property alias cancel: cancelButton
    readonly property alias modalWindow: modalLayer
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 10 * scaleFactor

    signal closeModal()
    signal showModal()
    signal addToOrder()

    // Stops every control and empties the panel; creators call it when they go.
    function destroy() {
        choice.destroy()
        content.visible = false
        modalLayer.visible = false
        content.enabled = false
    }

    width: parent ? parent.width : 320 * scaleFactor
    height: content.height + 2 * gap
    Component.onCompleted: choice.start()

    OfferOverlayState {
        id: choice
        onCloseModal: panel.closeModal()
        onShowModal: panel.showModal()
        onAddToOrder: panel.addToOrder()
    }

    // Catches every tap outside the panel while shown; placed at the top level, just below it.
    Item {
        id: modalLayer
        objectName: "modalWindow"
        parent: panel.Window.window ? panel.Window.window.contentItem : panel
        z: panel.z - 1
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: choice.modalShown
        MouseArea {
            anchors.fill: parent
            onClicked: choice.modalTapped()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }
    Rectangle {
        objectName: "shadowStrip"
        width: parent.width
        height: 4 * panel.scaleFactor
        gradient: Gradient {
            GradientStop { position: 0; color: "#33000000" }
            GradientStop { position: 1; color: "#00000000" }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: choice.panelTapped()
    }

    Column {
        id: content
        x: panel.gap
        y: panel.gap
        width: panel.width - 2 * panel.gap
        spacing: panel.gap

        MobileDropdown {
            id: orderTypes
            objectName: "orderTypeDropDown"
            visible: choice.withOrderType
            width: parent.width
            labelField: "ordTypLbl"
            dataProvider: choice.orderTypes
            selectedIndex: choice.orderTypeIndex
            onItemSelected: index => choice.orderTypeChosen(index)
            MouseArea {
                anchors.fill: parent
                propagateComposedEvents: true
                onClicked: mouse => {
                    mouse.accepted = false
                    Qt.callLater(choice.orderTypeMenuOpened)
                }
            }
        }

        Item {
            objectName: "customerField"
            visible: choice.showCustomerList
            width: parent.width
            height: 40 * panel.scaleFactor
            Rectangle {
                anchors.fill: parent
                border.color: "#CACACA"
                radius: 4 * panel.scaleFactor
            }
            BexaLabel {
                objectName: "customerName"
                x: panel.gap
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 3 * panel.gap - icon.width
                elide: Text.ElideRight
                styleName: "text14HelveticaNormal"
                text: choice.customerName
            }
            GraphicBitmapImage {
                id: icon
                objectName: "customerIcon"
                anchors.right: parent.right
                anchors.rightMargin: panel.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * panel.scaleFactor
                height: 20 * panel.scaleFactor
                // The class holds only the button's up and down pictures, no "source" for the style.
                image.source: StyleSheet.revision, StyleSheet.image("iconBackWhiteButton", "iconUp")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: choice.customerFieldTapped()
            }
        }

        StyleableButton {
            id: confirmButton
            objectName: "confirmButton"
            width: parent.width
            height: 44 * panel.scaleFactor
            onClicked: choice.confirmTapped()
        }
        StyleableButton {
            id: cancelButton
            objectName: "cancelButton"
            width: parent.width
            height: 44 * panel.scaleFactor
            styleName: "greyStylableButton"
            onClicked: choice.cancelTapped()
        }
    }
}
