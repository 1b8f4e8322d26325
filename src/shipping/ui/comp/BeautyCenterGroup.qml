import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms

// The beauty centre tab: one centre is shown with its address at once; among several the
// representative chooses one first. An optional delivery instruction goes with the choice,
// which is announced as BEAUTY_CENTER_SELECTED; the host applies it.
Column {
    id: group
    objectName: "beautyCenterGroup"

    property string selectTxt: ""
    property string slctNearestBtyCntrTxt: ""
    property string delvryInstrctnTxt: ""
    property int displayInstrcnText: 1
    property var btyCntrList: []
    // The edit pop-over's model, for the address text and the selection's data.
    property var rules: null

    property int chosenIndex: 0
    property bool chosen: false
    readonly property bool single: !!btyCntrList && btyCntrList.length === 1
    readonly property alias instructionField: instructionField
    readonly property alias centreDropDown: centreDropDown
    readonly property real scaleFactor: StyleSheet.scaleFactor

    function showCentre(index) {
        chosenIndex = index
        addressLabel.text = rules ? rules.beautyCenterText(btyCntrList[index]) : ""
    }

    function listSet() {
        chosen = false
        if (single) {
            showCentre(0)
            return
        }
        centreDropDown.dataProvider = btyCntrList ? btyCntrList : []
    }

    function select() {
        const data = rules ? rules.beautySelection(chosenIndex, displayInstrcnText === 1,
                                                   instructionField.txt.text)
                           : ({ selectedIndex: chosenIndex })
        Bus.raise(ViewEvent.BEAUTY_CENTER_SELECTED, data)
    }

    onBtyCntrListChanged: listSet()
    width: parent ? parent.width : 0
    spacing: 10 * scaleFactor
    topPadding: 10 * scaleFactor
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    BexaLabel {
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        textFormat: Text.PlainText
        styleName: "text14HelveticaBold"
        text: group.slctNearestBtyCntrTxt
    }
    Rectangle {
        visible: group.single
        width: group.width
        height: 1
        color: "#8B8B8B"
        opacity: 0.4
    }
    MobileDropdown {
        id: centreDropDown
        objectName: "centreDropDown"
        visible: !group.single
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        labelField: "value"
        prompt: group.selectTxt
        onItemSelected: (index, item) => {
            group.showCentre(index)
            group.chosen = true
        }
    }
    Item {
        visible: group.single || group.chosen
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        height: Math.max(addressLabel.height, smallSelect.height)

        BexaLabel {
            id: addressLabel
            objectName: "centreAddress"
            anchors.left: parent.left
            anchors.right: smallSelect.visible ? smallSelect.left : parent.right
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text13HelveticaNormal"
        }
        StyleableButton {
            id: smallSelect
            objectName: "smallSelectButton"
            visible: group.single
            anchors.right: parent.right
            width: 82 * group.scaleFactor
            height: 36 * group.scaleFactor
            label: group.selectTxt
            onClicked: group.select()
        }
    }
    BexaLabel {
        visible: group.displayInstrcnText === 1
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        text: group.delvryInstrctnTxt
    }
    // The forms' text area item in its framed box, used without its checks: the typed text is
    // read straight from its area.
    MobileFormTextAreaItem {
        id: instructionField
        objectName: "instructionField"
        visible: group.displayInstrcnText === 1
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
    }
    Binding {
        target: instructionField.rule
        property: "prompt"
        value: group.delvryInstrctnTxt
    }
    StyleableButton {
        objectName: "selectButton"
        visible: !group.single
        enabled: group.chosen
        x: 10 * group.scaleFactor
        width: group.width - 20 * group.scaleFactor
        height: 40 * group.scaleFactor
        label: group.selectTxt
        onClicked: group.select()
    }
}
