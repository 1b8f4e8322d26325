pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls

// The summary of a deal purchase over a dimming layer: unit price, quantity and total, with
// Purchase and Cancel. It slides up from below the bottom edge in 0.5 s and back down the
// same way; Cancel or a tap on the layer only closes it, Confirm closes it and then reports.
Item {
    id: overlay

    property string unitPrice: ""
    property string quantity: ""
    property string totalPrice: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real pad: 15 * scaleFactor
    property bool shown: false
    property bool confirming: false

    // Purchase was tapped; the user answers with hide(true) when the tap may act.
    signal purchaseTapped()
    // The overlay slid out after a Purchase that acted.
    signal confirmed()

    function text(key) {
        return Texts[key]
    }
    function show() {
        confirming = false
        shown = true
        slide.to = overlay.height - panel.height
        slide.start()
    }
    function hide(thenConfirm) {
        confirming = thenConfirm
        slide.to = overlay.height + 50 * scaleFactor
        slide.start()
    }

    anchors.fill: parent
    visible: shown

    Tween {
        id: slide
        target: panel
        property: "y"
        duration: 500
        onFinished: {
            if (panel.y < overlay.height)
                return
            overlay.shown = false
            if (overlay.confirming)
                overlay.confirmed()
        }
    }

    Rectangle {
        objectName: "dimmingLayer"
        anchors.fill: parent
        color: "#000000"
        opacity: 0.5
        MouseArea {
            anchors.fill: parent
            onClicked: overlay.hide(false)
        }
    }

    Rectangle {
        id: panel
        objectName: "purchaseOverlay"
        width: parent.width
        height: column.height + 2 * overlay.pad
        y: overlay.height + 50 * overlay.scaleFactor
        color: "#F1F1F1"
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: column
            x: overlay.pad
            y: overlay.pad
            width: parent.width - 2 * overlay.pad
            spacing: overlay.pad

            BexaLabel {
                objectName: "overlayHeading"
                width: parent.width
                styleName: "text16HelveticaBold"
                textFormat: Text.PlainText
                text: Texts.ded_view_conf_header
            }
            Repeater {
                model: [
                    { caption: "ded_conf_unit_price", value: overlay.unitPrice, name: "unitPrice" },
                    { caption: "ded_conf_quantity", value: overlay.quantity, name: "quantity" },
                    { caption: "dec_total_price", value: overlay.totalPrice, name: "totalPrice" }
                ]
                delegate: Row {
                    id: entry
                    required property var modelData
                    // Anchored, so that right to left the caption stands at the right.
                    anchors.left: parent ? parent.left : undefined
                    spacing: overlay.pad
                    BexaLabel {
                        width: column.width * 0.3
                        styleName: "text14HelveticaNormal"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: overlay.text(entry.modelData.caption)
                    }
                    BexaLabel {
                        objectName: entry.modelData.name + "Value"
                        styleName: "text14HelveticaBold"
                        textFormat: Text.PlainText
                        text: entry.modelData.value
                    }
                }
            }
            StyleableButton {
                objectName: "purchaseButton"
                width: parent.width
                label: Texts.ded_confirm
                onClicked: overlay.purchaseTapped()
            }
            StyleableButton {
                objectName: "cancelButton"
                width: parent.width
                styleName: "greyStylableButton"
                label: Texts.global_button_cancel
                onClicked: overlay.hide(false)
            }
        }
    }
}
