pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The delivery address tab: the temporary-address button (when offered), the caption and the
// saved addresses with their Select buttons. It sends nothing: its host applies the choice.
Column {
    id: group
    objectName: "shippingEditGroup"

    property bool showAddTemporaryAddressBtn: true
    property string tempAdrsBtnTxt: ""
    property string saveAdrsLblTxt: ""
    property string selectTxt: ""
    // Null while no list was handed over: then the caption is hidden.
    property var delvAddrsList: null
    property var rules: null
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias rows: rows

    signal showTempAddressView()
    signal delAddrsSelected(var address)

    width: parent ? parent.width : 0
    spacing: 10 * scaleFactor
    topPadding: 10 * scaleFactor

    StyleableButton {
        objectName: "tempAddressButton"
        visible: group.showAddTemporaryAddressBtn
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        height: 40 * group.scaleFactor
        styleName: "greyStylableButton"
        label: group.tempAdrsBtnTxt
        onClicked: group.showTempAddressView()
    }
    BexaLabel {
        objectName: "savedAddressCaption"
        visible: group.delvAddrsList !== null && group.delvAddrsList !== undefined
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaBold"
        text: group.saveAdrsLblTxt
    }
    Rectangle {
        width: group.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }
    Repeater {
        id: rows
        model: group.delvAddrsList ? group.delvAddrsList : []

        ShippingEditItemRenderer {
            required property var modelData
            width: group.width
            record: modelData
            selectTxt: group.selectTxt
            rules: group.rules
            onShippingAddressSelected: (address) => group.delAddrsSelected(address)
        }
    }
}
