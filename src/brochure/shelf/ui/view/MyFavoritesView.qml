import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// The user's favourite multimedia items: the favourites' own list through a type filter shown
// when more than one type is present, or the empty text. A row's item opens in a new detail
// pop-over; a close of the pop-over from its header resets the filter and checks again.
MobileView {
    id: view
    objectName: "myFavoritesView"
    screenName: "my_favorites"
    viewSection: "Brochures"
    isMenuShow: true

    readonly property alias presentationModel: pm
    readonly property real s: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property var multimediaPopOverView: null

    function onItemSelected(media) {
        if (multimediaPopOverView) {
            multimediaPopOverView.close()
            multimediaPopOverView = null
        }
        pm.itemSelected(media)
        multimediaPopOverView = detailComponent.createObject(view, {
            mediaData: media,
            supportBrochureShare: pm.supportBrochureShare,
            hideEmailShare: pm.hideEmailShare
        })
        multimediaPopOverView.open()
    }

    Component.onCompleted: {
        pm.activate()
        view.viewPageName = pm.pageName
    }
    onTearDown: {
        multimediaPopOverView = null
    }

    MyFavoritesPM {
        id: pm
        eventSource: view
    }

    Component {
        id: detailComponent
        MultimediaDetailsPopOverView {}
    }

    HeaderNavigation {
        id: header
        objectName: "myFavoritesHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.mf_page_title
        lblViewTitle.textFormat: Text.PlainText

        Component.onCompleted: {
            menuButton.parent = navBar
            bag.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
        }
        // The bag icon is the wishlist's, made by name; a blank place until it exists.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            source: view.bagIconUrl
        }
    }

    Item {
        id: body
        objectName: "myFavoritesBody"
        y: header.height
        width: parent.width
        height: parent.height - header.height
        LayoutMirroring.enabled: AppConstants.isRtl
        LayoutMirroring.childrenInherit: true

        MobileDropdown {
            id: filter
            objectName: "favoritesFilter"
            x: 10 * view.s
            y: visible ? 10 * view.s : 0
            width: parent.width - 20 * view.s
            height: visible ? implicitHeight : 0
            visible: pm.filterShown
            labelField: "typeName"
            dataProvider: pm.filterEntries
            selectedIndex: pm.filterIndex
            onItemSelected: index => pm.selectFilter(index)
        }
        Rectangle {
            id: line
            objectName: "favoritesFilterLine"
            y: filter.visible ? filter.y + filter.height + 10 * view.s : 0
            width: parent.width
            height: visible ? 1 : 0
            visible: pm.filterShown
            color: "#D8D8D8"
        }
        MultimediaList {
            id: list
            objectName: "favoritesList"
            y: line.visible ? line.y + line.height : 0
            width: parent.width
            height: parent.height - y
            visible: pm.listShown
            dataProvider: pm.items /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
            user: pm.rowPresets.user || "" /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            pageTxt: pm.rowPresets.pageTxt || "" /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            isPageVisible: false
            showFavorites: pm.rowPresets.showFavorites === undefined ? 1 /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
                                                                      : pm.rowPresets.showFavorites
            supportBrochureShare: pm.rowPresets.supportBrochureShare || 0 /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            hideEmailShare: pm.rowPresets.hideEmailShare || 0 /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            showVKShare: pm.rowPresets.showVKShare || 0 /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
        }
        BexaLabel {
            objectName: "favoritesEmpty"
            anchors.centerIn: parent
            width: parent.width - 30 * view.s
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            visible: pm.emptyShown
            text: Texts.mf_no_items
        }
    }

    ComponentListener {
        target: list
        event: MultimediaListEvent.ITEM_SELECTED
        onReceived: data => view.onItemSelected(data)
    }
    ComponentListener {
        target: list
        event: ViewEvent.CLOSE_OPEN_ITEM
        onReceived: data => list.closeOpenItems(data.currentItem)
    }
    ComponentListener {
        target: list
        event: ViewEvent.SET_FAVORITE
        onReceived: data => pm.setFavorite(data.VO, data.selected === true)
    }
    ComponentListener {
        target: list
        event: ViewEvent.SEND_MESSAGE
        onReceived: data => pm.sendMessage(data)
    }
    ComponentListener {
        target: view.multimediaPopOverView
        enabled: view.multimediaPopOverView !== null
        event: MultimediaListEvent.CHECK_FAVORITE
        onReceived: pm.onCheckFavorite()
    }
}
