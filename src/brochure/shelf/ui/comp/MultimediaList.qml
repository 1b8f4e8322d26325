pragma ComponentBehavior: Bound
import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// The multimedia list: the owner's items (a RecordListModel of MediaVO, shared records) as
// recycled rows configured by the row properties below (isPageVisible is the page flag: QML
// names start in lower case). A tapped row's item comes as
// MultimediaListEvent.ITEM_SELECTED on the list; the rows' own events bubble through it. The
// owner calls destroy() when it is taken down.
BexaListView {
    id: list
    objectName: "multimediaList"

    property var dataProvider: null
    property string user: ""
    property var viewDataObj: null
    property string pageTxt: ""
    property bool isPageVisible: false
    property int showFavorites: 1
    property int supportBrochureShare: 1
    property int hideEmailShare: 0
    property int showVKShare: 0

    // Closes every row in view but the one of currentItem (an item index).
    function closeOpenItems(currentItem) {
        const rows = contentItem.children
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            if (row.objectName === "multimediaItemRenderer" && row.visible
                    && row.index !== currentItem)
                row.closeOpenItem()
        }
    }

    // Called from C++ (QMetaObject::invokeMethod). In QML the engine's own destroy() wins and
    // takes the list down, which ends the listening as well.
    function destroy() {
        listRule.stopListening()
    }

    model: dataProvider
    reuseItems: true
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    MultimediaListRule {
        id: listRule
        listView: list
        rows: list.dataProvider /* qmllint disable type */ // rows is a RecordListModel, which is not in the modules' type data
    }

    delegate: MultimediaItemRenderer {
        width: list.width
        owningList: list
        rows: list.dataProvider
        user: list.user
        viewDataObj: list.viewDataObj
        pageTxt: list.pageTxt
        isPageVisible: list.isPageVisible
        showFavorites: list.showFavorites
        supportBrochureShare: list.supportBrochureShare
        hideEmailShare: list.hideEmailShare
        showVKShare: list.showVKShare
        onItemClick: index => listRule.itemClick(index)
    }
}
