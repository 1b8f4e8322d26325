import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The see-next row after a campaign's first page: its label centred with an arrow after it
// (before it, pointing left, in right-to-left markets); the row itself stays left to right.
Item {
    id: seeNext
    objectName: "searchSeeNextRenderer"

    property string seeNextLabel: ""
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property bool rtl: AppConstants.isRtl
    readonly property alias label: label

    signal tapped()

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    width: ListView.view ? ListView.view.width : 0
    height: 40 * scaleFactor

    Rectangle {
        anchors.fill: parent
        color: touch.pressed ? "#F2F2F2" : "#FFFFFF"
    }

    Row {
        anchors.centerIn: parent
        spacing: 6 * seeNext.scaleFactor
        layoutDirection: seeNext.rtl ? Qt.RightToLeft : Qt.LeftToRight

        BexaLabel {
            id: label
            objectName: "seeNextLabel"
            anchors.verticalCenter: parent.verticalCenter
            styleName: "text14HelveticaBold"
            textFormat: Text.PlainText
            text: seeNext.seeNextLabel
        }

        Image {
            objectName: "seeNextArrow"
            anchors.verticalCenter: parent.verticalCenter
            width: 10 * seeNext.scaleFactor
            height: width
            fillMode: Image.PreserveAspectFit
            source: {
                void StyleSheet.revision
                return StyleSheet.image(seeNext.rtl ? "iconLeftArrow" : "iconRightArrow")
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, seeNext.scaleFactor)
        color: "#E1E1E1"
    }

    MouseArea {
        id: touch
        objectName: "seeNextTouch"
        anchors.fill: parent
        onClicked: seeNext.tapped()
    }
}
