import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One pick-up point: its text, the map link and the select button at the trailing edge. The
// representative's previous point has its own label, a darker background and, when it cannot
// be chosen, a disabled button with the reason.
Rectangle {
    id: row
    objectName: "shippingCenterItem"

    property var record: null
    property string chkBtnSelectAddress: ""
    property string chkPupOnMap: ""
    property string selPrevsPickTxt: ""
    property string pickupItemErrorTxt: ""
    property string codAdrsErrTxt: ""
    property int enablePUPByGeoCode: 1
    property int isCodRep: 0
    property bool selected: false
    // The edit pop-over's model, for the row's text and state rules.
    property var rules: null
    readonly property var rowState: record && rules
                                    ? rules.pickUpRowState(record, isCodRep, enablePUPByGeoCode,
                                                           codAdrsErrTxt, pickupItemErrorTxt)
                                    : ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal pickupAddressSelected(var record)
    signal viewMapClicked(var record)

    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    width: parent ? parent.width : 0
    height: Math.max(texts.height, selectButton.height) + 20 * scaleFactor
    color: rowState.previousLabel ? "#E6E2E3" : "#F1F1F1"

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 10 * row.scaleFactor
        anchors.right: selectButton.left
        anchors.rightMargin: 10 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.scaleFactor

        BexaLabel {
            objectName: "previousPointLabel"
            visible: !!row.rowState.previousLabel
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            text: row.selPrevsPickTxt
        }
        BexaLabel {
            objectName: "pointText"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text13HelveticaNormal"
            text: row.record && row.rules ? row.rules.pickUpRowText(row.record) : ""
        }
        LinkButton {
            objectName: "mapLink"
            visible: !!row.rowState.mapLink
            themeColor: "black"
            label: row.chkPupOnMap
            onClicked: row.viewMapClicked(row.record)
        }
        BexaLabel {
            objectName: "rowMessage"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            elide: Text.ElideRight
            textFormat: Text.PlainText
            styleName: "text13HelveticaNormal"
            color: "#F30129"
            text: row.rowState.message ? row.rowState.message : ""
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
        enabled: row.rowState.selectEnabled !== false
        label: row.chkBtnSelectAddress
        onClicked: {
            row.selected = true
            row.pickupAddressSelected(row.record)
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }
}
