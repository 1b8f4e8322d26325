import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The download options sheet: a layer as large as the app whose column stands at its bottom
// edge. Its owner fills the rows, listens for their taps and slides the column.
Item {
    id: sheet
    objectName: "downloadOptions"

    readonly property alias contentHolder: contentHolder
    readonly property alias fullDownloadGroup: fullDownloadGroup
    readonly property alias miniDownloadGroup: miniDownloadGroup
    readonly property alias browseOnlineGroup: browseOnlineGroup
    readonly property alias downloadAllBrochureGroup: downloadAllBrochureGroup
    readonly property alias secondSeparator: secondSeparator
    readonly property alias thirdSeparator: thirdSeparator
    readonly property alias fourthSeparator: fourthSeparator
    property alias downloadText: header.text
    property alias fullDownloadText: fullDownloadGroup.label
    property alias browseOnlineText: browseOnlineGroup.label
    property alias allBrochurefullDownloadText: downloadAllBrochureGroup.label
    property alias fullSize: fullDownloadGroup.sizeText
    property alias miniSize: miniDownloadGroup.sizeText
    property alias downloadAllfullSize: downloadAllBrochureGroup.sizeText
    readonly property real scaleFactor: StyleSheet.scaleFactor

    function setMiniDownloadText(text) {
        miniDownloadGroup.label = text
        miniDownloadGroup.iconStyle = "downloadOptionDownloadIcon"
    }

    function setViewText(text) {
        miniDownloadGroup.sizeText = text
        miniDownloadGroup.iconStyle = "downloadOptionViewIcon"
    }

    function destroy() {
        contentHolder.visible = false
    }

    Rectangle {
        id: contentHolder
        objectName: "contentHolder"
        width: sheet.width
        height: column.height
        y: sheet.height
        color: "#eeeeee"

        Column {
            id: column
            width: parent.width

            BexaLabel {
                id: header
                objectName: "downloadHeader"
                width: parent.width
                height: 44 * sheet.scaleFactor
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                maximumLineCount: 1
                // Upright in right-to-left layouts.
                font.italic: !header.LayoutMirroring.enabled
            }
            Rectangle {
                width: parent.width
                height: 1
                color: "#cccccc"
            }
            DownloadOptionRow {
                id: fullDownloadGroup
                objectName: "fullDownloadGroup"
                iconStyle: "downloadOptionDownloadIcon"
            }
            Rectangle {
                id: secondSeparator
                width: parent.width
                height: 1
                color: "#cccccc"
            }
            DownloadOptionRow {
                id: miniDownloadGroup
                objectName: "miniDownloadGroup"
                iconStyle: "downloadOptionDownloadIcon"
            }
            Rectangle {
                id: thirdSeparator
                width: parent.width
                height: 1
                color: "#cccccc"
            }
            DownloadOptionRow {
                id: browseOnlineGroup
                objectName: "browseOnlineGroup"
                iconStyle: "downloadOptionViewIcon"
            }
            Rectangle {
                id: fourthSeparator
                width: parent.width
                height: 1
                color: "#cccccc"
            }
            DownloadOptionRow {
                id: downloadAllBrochureGroup
                objectName: "downloadAllBrochureGroup"
                iconStyle: "downloadOptionAllDownloadIcon"
            }
        }
    }
}
