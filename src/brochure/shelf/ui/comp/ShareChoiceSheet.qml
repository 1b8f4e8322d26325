import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls

// The share choice sheet: a layer as large as the app whose panel waits just below its bottom
// edge, with the shop share, the brochure share and the cancel button. Its owner sets the two
// translated labels, listens for the buttons and slides the panel.
Item {
    id: sheet
    objectName: "shareChoiceSheet"

    readonly property alias contentHolder: contentHolder
    readonly property alias shareMyEStore: shareMyEStore
    readonly property alias shareBrochure: shareBrochure
    readonly property alias cancelBtn: cancelBtn
    readonly property real scaleFactor: StyleSheet.scaleFactor

    Rectangle {
        id: contentHolder
        objectName: "shareChoiceContent"
        width: sheet.width
        height: column.height + 2 * column.y
        y: sheet.height
        color: "#eeeeee"

        Column {
            id: column
            x: 10 * sheet.scaleFactor
            y: 10 * sheet.scaleFactor
            width: parent.width - 2 * x
            spacing: 10 * sheet.scaleFactor

            StyleableButton {
                id: shareMyEStore
                objectName: "shareMyEStore"
                width: parent.width
            }
            StyleableButton {
                id: shareBrochure
                objectName: "shareBrochure"
                width: parent.width
            }
            StyleableButton {
                id: cancelBtn
                objectName: "cancelBtn"
                width: parent.width
                label: "Cancel"
                styleName: "greyStylableButton"
            }
        }
    }
}
