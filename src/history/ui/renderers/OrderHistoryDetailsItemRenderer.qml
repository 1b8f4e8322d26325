import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// One line of an order: item number, campaign, product name (wrapped to 70% of the row), the
// unit price and the quantity with the line total. Without prices the two price texts are
// empty and take no height, so the row is as tall as its texts.
Item {
    id: row

    // What the line shows (OrderHistoryDetailViewPM's lines).
    property var lineData: ({})
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real gap: 8 * scaleFactor

    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true
    width: parent ? parent.width : 0
    height: texts.height + 2 * gap

    Column {
        id: texts
        x: row.gap
        y: row.gap
        width: row.width - 2 * row.gap
        spacing: 2 * row.scaleFactor

        BexaLabel {
            objectName: "itemLabel"
            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text14HelveticaBold"
            text: row.lineData.itemText || ""
        }
        BexaLabel {
            objectName: "campaignLabel"
            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.lineData.campaignText || ""
        }
        BexaLabel {
            objectName: "nameLabel"
            anchors.left: parent.left
            width: parent.width * 0.7
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text14HelveticaNormal"
            text: row.lineData.name || ""
        }
        BexaLabel {
            objectName: "unitPriceLabel"
            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            styleName: "text12HelveticaNormal"
            text: row.lineData.unitPrice || ""
            visible: text.length > 0
        }
        Item {
            width: parent.width
            height: qty.height
            BexaLabel {
                id: qty
                objectName: "qtyLabel"
                anchors.left: parent.left
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                text: (row.lineData.qtyCaption || "") + " " + (row.lineData.qty || "")
            }
            BexaLabel {
                objectName: "lineTotalLabel"
                anchors.right: parent.right
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                styleName: "text12HelveticaBold"
                text: row.lineData.lineTotal || ""
                visible: text.length > 0
            }
        }
    }
}
