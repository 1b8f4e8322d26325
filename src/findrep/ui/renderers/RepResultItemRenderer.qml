import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// A representative's row: the photo (only a web photo that loaded), the name on at most three
// lines, the recommendation above it when the market shows it, and an arrow. Every decision is
// made again from the record the row is given, so a reused row never keeps another's photo.
Rectangle {
    id: renderer
    objectName: "repResultItem"

    property string recommendedRepText: ""
    property int showRecommendedReps: 1
    property var row: ({})
    property int itemIndex: 0
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property string photoSource: row.photoSource || ""
    readonly property bool photoShown: photoSource !== "" && photo.status === Image.Ready
    readonly property bool recommended: showRecommendedReps !== 0
                                        && String(row.recommendedRep || "") === "Y"

    // RepListItemEvents.ITEM_CLICK, with the row's RepListItemEventVo.
    signal itemClick(var item)

    width: ListView.view ? ListView.view.width : 300
    height: Math.max(70 * scaleFactor, texts.height + 20 * scaleFactor)
    color: touch.pressed ? "#F9D9EC" : "#FFFFFF"

    Image {
        id: photo
        objectName: "photo"
        anchors.left: parent.left
        anchors.leftMargin: 10 * renderer.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 50 * renderer.scaleFactor
        height: width
        fillMode: Image.PreserveAspectCrop
        smooth: true
        asynchronous: true
        visible: renderer.photoShown
        source: renderer.photoSource
    }

    Column {
        id: texts
        anchors.left: renderer.photoShown ? photo.right : parent.left
        anchors.leftMargin: 12 * renderer.scaleFactor
        anchors.right: arrow.left
        anchors.rightMargin: 10 * renderer.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * renderer.scaleFactor

        BexaLabel {
            objectName: "recommendedLabel"
            width: parent.width
            visible: renderer.recommended
            styleName: "text12HelveticaNormal"
            color: "#ED008C"
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: renderer.recommendedRepText
        }
        BexaLabel {
            objectName: "nameLabel"
            width: parent.width
            styleName: renderer.recommended ? "text16HelveticaBold" : "text16HelveticaNormal"
            font.bold: renderer.recommended
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: renderer.row.displayName || ""
        }
    }

    BexaLabel {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 15 * renderer.scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        styleName: "text16HelveticaBold"
        color: "#8C8C8C"
        text: AppConstants.isRtl ? "\u2039" : "\u203A"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#E5E5E5"
    }
    MouseArea {
        id: touch
        objectName: "rowTouch"
        anchors.fill: parent
        onClicked: renderer.itemClick({latitude: "", longitude: "", itemIndex: renderer.itemIndex,
                                       rangeIndex: renderer.row.rangeIndex || 0})
    }
}
