import QtQuick
import QtQuick.Templates as T
import Bexa.Shell
import Bexa.Controls

// The thin vertical scroll indicator of lists and scroll areas: an invisible track over the
// whole bar and a grey, fully rounded thumb whose size and position are the scroll bar's own.
// ListView { ScrollBar.vertical: BexaVerticalScrollBarSkin {} }
T.ScrollBar {
    id: scrollBar

    readonly property int densityClass: StyleSheet.densityClass
    readonly property real minimumWidth: SkinMetrics.scrollBarMinWidth(densityClass)
    readonly property real thumbMinimumHeight: SkinMetrics.scrollThumbMinHeight(densityClass)

    orientation: Qt.Vertical
    implicitWidth: minimumWidth
    implicitHeight: 20
    minimumSize: height > 0 ? Math.min(1, thumbMinimumHeight / height) : 0
    padding: 0

    background: Item {
        objectName: "track"
        implicitWidth: scrollBar.minimumWidth
        implicitHeight: 20
    }

    contentItem: BexaVerticalScrollBarThumbSkin {
        implicitWidth: scrollBar.minimumWidth
        implicitHeight: scrollBar.thumbMinimumHeight
        densityClass: scrollBar.densityClass
        visible: scrollBar.size < 1
    }
}
