import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One saved delivery address: its location type, its text and a Select button at the trailing
// edge. Given an address, the row marks it as a standard delivery address (on the record and in
// the shipping model), so a shown address is always applied as one.
Rectangle {
    id: row
    objectName: "shippingEditItem"

    property var record: null
    property string selectTxt: ""
    // The edit pop-over's model: the address text and the record's mark.
    property var rules: null
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal shippingAddressSelected(var record)

    function take(address) {
        if (!address)
            return
        address.dlvryAddrTyp = "Std"
        if (rules)
            rules.markAddressShown(address.sourceIndex)
    }

    onRecordChanged: take(record)
    Component.onCompleted: take(record)

    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    width: parent ? parent.width : 0
    height: Math.max(texts.height, selectButton.height) + 20 * scaleFactor
    color: "transparent"

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.right: selectButton.left
        anchors.rightMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.scaleFactor

        BexaLabel {
            objectName: "locationTypeLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            text: row.record && row.record.addrLocTypLbl ? row.record.addrLocTypLbl : ""
        }
        BexaLabel {
            objectName: "addressLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text13HelveticaNormal"
            text: row.record && row.rules ? row.rules.addressText(row.record) : ""
        }
    }

    StyleableButton {
        id: selectButton
        objectName: "selectButton"
        anchors.right: parent.right
        anchors.rightMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 120 * row.scaleFactor
        height: 36 * row.scaleFactor
        label: row.selectTxt
        onClicked: row.shippingAddressSelected(row.record)
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }
}
