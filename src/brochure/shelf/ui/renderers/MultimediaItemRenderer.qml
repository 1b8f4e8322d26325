import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// One multimedia row: the button strip (share, mail, favourite) at the right end under the
// row content, which a leftward swipe slides off it. Everything the row shows comes from its
// item's fields (the list's roles), so a recycled row shows its new item at once; its offset
// and open flag stay with the row. Touches go to the row's rule, which raises the row's events.
// In right-to-left layout the row is mirrored with the app, the swipe measured mirrored.
Item {
    id: row
    objectName: "multimediaItemRenderer"

    required property int index
    required property string description
    required property string mediaType
    required property string thumbnailURL
    required property string imageLocalPath
    required property string mediaUrl
    required property var pageNumber
    required property int isOptedFarorite

    property Item owningList: null
    property var rows: null
    property string user: ""
    property var viewDataObj: null
    property string pageTxt: ""
    property bool isPageVisible: false
    property int showFavorites: 1
    property int supportBrochureShare: 1
    property int hideEmailShare: 0
    property int showVKShare: 0
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias rule: rule
    readonly property alias content: content

    signal itemClick(int index)

    function closeOpenItem() {
        rule.closeOpenItem()
    }

    // Positions in the row as the rule measures them: from the leading edge.
    function mirrored(x) {
        return LayoutMirroring.enabled ? width - x : x
    }

    height: 95 * scaleFactor

    MultimediaRowRule {
        id: rule
        listView: row.owningList
        rows: row.rows /* qmllint disable type */ // rows is a RecordListModel, which is not in the modules' type data
        itemIndex: row.index
        user: row.user
        viewDataObj: row.viewDataObj
        scaleFactor: row.scaleFactor
        appWidth: AppConstants.appWidth > 0 ? AppConstants.appWidth : row.width
        buttonCount: (row.supportBrochureShare !== 0 ? 1 : 0) + (row.hideEmailShare === 0 ? 1 : 0)
                     + (row.showFavorites !== 0 ? 1 : 0)
    }

    Row {
        id: strip
        objectName: "buttonStrip"
        anchors.right: parent.right
        height: parent.height

        RowButton {
            objectName: "shareButton"
            visible: row.supportBrochureShare !== 0
            styleName: row.showVKShare === 1 ? "iconVKButton" : "iconWishlistFacebookButton"
            onActivated: rule.pressShare()
        }
        RowButton {
            objectName: "mailButton"
            visible: row.hideEmailShare === 0
            styleName: "iconWishlistMessageButton"
            onActivated: rule.pressMail()
        }
        RowButton {
            objectName: "favoriteButton"
            visible: row.showFavorites !== 0
            styleName: "iconFavouritesButton"
            isSelectedSkin: row.isOptedFarorite === 1
            onActivated: rule.pressFavorite()
        }
    }

    component RowButton: Item {
        id: slot
        property alias styleName: icon.styleName
        property alias isSelectedSkin: icon.isSelectedSkin
        signal activated()

        width: 77.5 * StyleSheet.scaleFactor
        height: parent ? parent.height : 0

        Rectangle {
            width: 1
            height: parent.height
            color: "#CCCCCC"
        }
        IconButton {
            id: icon
            objectName: "rowIcon"
            anchors.centerIn: parent
        }
        // Acts on press; the press goes no further.
        MouseArea {
            objectName: "buttonTouch"
            anchors.fill: parent
            onPressed: slot.activated()
        }
    }

    Rectangle {
        id: content
        objectName: "rowContent"
        x: LayoutMirroring.enabled ? -rule.offset : rule.offset
        width: row.width
        height: row.height
        color: "white"
        border.color: "#CCCCCC"

        Rectangle {
            anchors.fill: thumbnail
            color: "#F1F1F1"
        }
        Image {
            id: thumbnail
            objectName: "thumbnail"
            anchors.left: parent.left
            anchors.leftMargin: 15 * row.scaleFactor
            y: 15 * row.scaleFactor
            width: 115 * row.scaleFactor
            height: 65 * row.scaleFactor
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            source: rule.thumbnailSource(row.mediaType, row.thumbnailURL,
                                                      row.imageLocalPath, row.mediaUrl)
        }
        StyleableBitmapImage {
            objectName: "playIcon"
            anchors.centerIn: thumbnail
            visible: row.mediaType === "video"
            styleName: "smallPlayImage"
        }
        Text {
            objectName: "description"
            anchors.left: thumbnail.right
            anchors.leftMargin: 15 * row.scaleFactor
            y: 15 * row.scaleFactor
            width: 160 * row.scaleFactor
            textFormat: Text.PlainText
            text: row.description
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: 13 * row.scaleFactor
        }
        Text {
            objectName: "pageLabel"
            anchors.left: thumbnail.right
            anchors.leftMargin: 15 * row.scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 15 * row.scaleFactor
            width: row.width / 2
            textFormat: Text.PlainText
            text: rule.pageLabel(row.isPageVisible, row.pageTxt,
                                              typeof row.pageNumber === "number" ? row.pageNumber
                                                                                 : NaN)
            font.pixelSize: 11 * row.scaleFactor
            color: "#999999"
        }

        MouseArea {
            objectName: "rowTouch"
            anchors.fill: parent
            preventStealing: rule.offset < 0
            onPressed: mouse => rule.press(row.mirrored(mouse.x + content.x))
            onPositionChanged: mouse => rule.move(row.mirrored(mouse.x + content.x))
            onReleased: rule.release()
            onClicked: {
                if (rule.tap())
                    row.itemClick(row.index)
            }
            onCanceled: rule.leave()
            onExited: if (pressed) rule.leave()
        }
    }
}
