import QtQuick
import QtQuick.Templates as T
import Bexa.Shell
import Bexa.Controls

// The thin vertical scroll indicator of lists and scroll areas: an invisible track over the
// whole bar and a grey, fully rounded thumb whose size and position are the scroll bar's own.
// Lists wear it through BexaListView and BexaFlickable. As on a phone it only shows where the
// list is while the list moves, and it never takes a touch: a tap near a list's right edge
// reaches the row beneath (its chevron, expand or delete icon).
T.ScrollBar {
    id: scrollBar
    objectName: "verticalScrollBar"

    readonly property int densityClass: StyleSheet.densityClass
    readonly property real minimumWidth: SkinMetrics.scrollBarMinWidth(densityClass)
    readonly property real thumbMinimumHeight: SkinMetrics.scrollThumbMinHeight(densityClass)
    readonly property bool shown: policy === T.ScrollBar.AlwaysOn || (active && size < 1)

    orientation: Qt.Vertical
    interactive: false
    implicitWidth: minimumWidth
    implicitHeight: 20
    minimumSize: height > 0 ? Math.min(1, thumbMinimumHeight / height) : 0
    padding: 0
    opacity: 0

    states: State {
        name: "shown"
        when: scrollBar.shown
        PropertyChanges { target: scrollBar; opacity: 1 }
    }
    // Fades a moment after the list comes to rest rather than vanishing under the finger.
    transitions: Transition {
        from: "shown"
        SequentialAnimation {
            PauseAnimation { duration: 500 }
            NumberAnimation { property: "opacity"; duration: 250 }
        }
    }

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
