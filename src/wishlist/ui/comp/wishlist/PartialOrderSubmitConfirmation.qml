import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The body of the outcome screens: the empty-bag picture, the message, the order numbers of the
// orders sent (one a line; no room taken while there are none) and a retry button, which raises
// resubmit. The owner may set the texts before or after the panel is shown.
Item {
    id: panel
    objectName: "partialOrderSubmitConfirmation"

    property string orderID: ""
    property string partialSubmitText: ""
    property string retryText: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor

    // The retry button's plain event, "resubmit"; it carries no data.
    signal resubmit()

    function resubmitOrder() {
        resubmit()
    }

    implicitHeight: column.y + column.height + 20 * scaleFactor

    Column {
        id: column
        y: 40 * panel.scaleFactor
        width: panel.width
        spacing: 15 * panel.scaleFactor

        StyleableBitmapImage {
            objectName: "partialPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120 * panel.scaleFactor
            height: 120 * panel.scaleFactor
            styleName: "emptyWishlistIcon"
        }

        BexaLabel {
            objectName: "partialMessage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(panel.width - 40 * panel.scaleFactor, 280 * panel.scaleFactor)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            styleName: "text16HelveticaNormal"
            text: panel.partialSubmitText
        }

        BexaLabel {
            objectName: "partialOrderIds"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.orderID !== ""
            width: Math.min(panel.width - 40 * panel.scaleFactor, 280 * panel.scaleFactor)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            styleName: "text16HelveticaBold"
            // The last order number ends with a line break too.
            text: panel.orderID.replace(/\n+$/, "")
        }

        StyleableButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200 * panel.scaleFactor
            height: 44 * panel.scaleFactor
            label: panel.retryText
            onClicked: panel.resubmitOrder()
        }
    }
}
