pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// The products panel's list: one selected row at most, rows of variable height recycled as the
// list scrolls, the footer under the last row. Every row reads the list's settings each time
// it is given a product; the row kind is the settings' showCustList.
BexaListView {
    id: list
    objectName: "spreadProductList"

    property var dataProvider: null
    property SpreadProductListSettings settings: null
    property var presets: ({})
    readonly property bool repRows: settings !== null && settings.showCustList

    // The user changed the selected row (not a programmatic reset).
    signal userSelectionChanged()

    // A tap on a row toggles it; nothing moves while its keypad is open. The list would jump
    // to a new current row partly out of view; the panel scrolls to it once it has expanded.
    function toggleRow(index) {
        const row = itemAtIndex(index)
        if (row && row.rowRule.keypadOpen) /* qmllint disable type */ // itemAtIndex() gives this list's row renderer; Qt 6.4 types it as Item
            return
        const position = contentY
        currentIndex = currentIndex === index ? -1 : index
        contentY = position
        userSelectionChanged()
    }

    // The rows in view, by their item index.
    function rowsInView() {
        const rows = []
        const children = contentItem.children
        for (let i = 0; i < children.length; ++i) {
            const row = children[i]
            if (row.rowRule !== undefined && row.visible && row.index >= 0)
                rows.push(row)
        }
        return rows
    }

    // Animates the scroll position to y over 1 s.
    function scrollTo(y) {
        scrollTween.to = Math.max(0, Math.min(y, Math.max(0, contentHeight - height)))
        scrollTween.start()
    }

    // The row kind is chosen once, before the rows are made.
    function build(rows) {
        delegate = repRows ? repRow : custRow
        dataProvider = rows
        model = rows
        // A new model makes its first row current; no row starts selected.
        currentIndex = -1
    }

    reuseItems: true
    currentIndex: -1
    highlightFollowsCurrentItem: false
    keyNavigationEnabled: false
    spacing: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Tween {
        id: scrollTween
        target: list
        property: "contentY"
        duration: 1000
    }

    Component {
        id: repRow
        ProductListRepRenderer {
            presets: list.presets
        }
    }
    Component {
        id: custRow
        ProductListCustRenderer {
            presets: list.presets
        }
    }
}
