import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Customers

// One row of the customer list: a heading (a grey band with the initial in white) or a
// customer (white, a light rule at the bottom, the highlight colour while pressed or selected).
// Everything is set from the row's roles, so a re-used row shows its new record whole. The edit
// icon shows only where the owner allows edits, the market allows customer updates and the
// customer is one the representative created; a press on it raises EDIT_CUSTOMER_FORM with the
// row's record and goes no further, so the row is neither pressed nor selected.
Item {
    id: row

    required property int index
    required property int isHeading
    required property string displayName
    required property string custTyp
    // The owner's renderer properties.
    property bool isEdit: false
    property int allowCustInfoUpdate: 0
    // The component's rules, for the row's record.
    property CustomerListRule listRule: null

    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool heading: isHeading === 1
    readonly property bool highlighted: !heading && (touch.pressed
                                                     || (ListView.view && ListView.view.currentIndex === index))
    readonly property alias labelName: labelName
    readonly property alias editIcon: editIcon

    signal tapped(int index)

    width: ListView.view ? ListView.view.width : 0
    height: (heading ? 25 : 64.5) * scaleFactor

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        color: row.heading ? "#9B9B9B" : (row.highlighted ? "#ED008C" : "#FFFFFF")
    }

    Rectangle {
        objectName: "bottomRule"
        visible: !row.heading
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, row.scaleFactor)
        color: "#E1E1E1"
    }

    MouseArea {
        id: touch
        objectName: "rowTouch"
        anchors.fill: parent
        onClicked: row.tapped(row.index)
    }

    BexaLabel {
        id: labelName
        objectName: "labelName"
        anchors.left: parent.left
        anchors.leftMargin: 15 * row.scaleFactor
        anchors.right: editIcon.visible ? editIcon.left : parent.right
        anchors.rightMargin: (editIcon.visible ? 0 : 40) * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        // Mirrored in right-to-left markets.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        maximumLineCount: 1
        styleName: row.heading ? "text15HelveticaBold" : "text16HelveticaNormal"
        color: row.heading || row.highlighted ? "#FFFFFF" : "#000000"
        text: row.displayName
    }

    IconButton {
        id: editIcon
        objectName: "editIcon"
        anchors.right: parent.right
        anchors.rightMargin: 15 * row.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        height: 40 * row.scaleFactor
        styleName: "iconWishlistEditButton"
        visible: row.listRule !== null
                 && row.listRule.editIconShown(row.isEdit, row.allowCustInfoUpdate, row.custTyp,
                                               row.isHeading)

        // Takes the icon's press, tap and release, so none reaches the row.
        MouseArea {
            objectName: "editTouch"
            anchors.fill: parent
            onPressed: ComponentEvents.raise(row, CustomerViewEvent.EDIT_CUSTOMER_FORM,
                                             {item: row.listRule ? row.listRule.recordAt(row.index)
                                                                 : null})
        }
    }
}
