import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf
import Bexa.Brochure.Viewer

// The products panel over a tapped page: a header with the page and a close cross, tabs for
// the page's products and its multimedia extras, the product list with its footer (pricing
// note, find-a-representative bar) and the media list. It slides up over 0.8 s and fills
// itself 1200 ms after opening; what it decides lives in its presentation model.
Item {
    id: panel
    objectName: "spreadProducts"

    // Set by the viewer before open().
    property var productsData: ({})
    property var viewData: ({})
    property string user: ""
    property bool isMediaSelected: false
    property bool isDemoBrochure: false
    // Read by the viewer.
    property bool _isOpen: false
    readonly property string pageName: pm.pageName
    property real listFullHeight: 0
    property var multimediaPopupOverView: null

    readonly property alias pm: pm
    readonly property alias productList: productList
    readonly property alias mediaLoader: mediaLoader
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real tabHeight: 50 * scaleFactor
    readonly property real closedY: AppConstants.appHeight - 50 * scaleFactor
    property bool filled: false
    // Where on the screen the last press on the panel was.
    property real lastTouchY: 0
    property bool highlightCleared: false
    // The footer's parts, from the list's footer once it exists.
    property var footerItems: null

    function open() {
        y = closedY
        if (parent) {
            width = parent.width
            height = parent.height
        }
        slideIn.start()
        fillDelay.start()
        pm.opened()
        _isOpen = true
    }

    function close() {
        slideOut.start()
    }

    // Called from C++ as destroy(); inside QML the engine's own destroy() would win, so the
    // panel's own code calls releasePanel().
    function destroy() {
        releasePanel()
    }

    // Once per opening: both lists released, PRODUCT_LIST_CLOSED raised.
    function releasePanel() {
        if (!_isOpen)
            return
        _isOpen = false
        fillDelay.stop()
        if (mediaLoader.item)
            pm.releaseMediaList(mediaLoader.item)
        mediaLoader.active = false
        pm.closeLists()
        filled = false
    }

    function updateCustomer(customer) {
        pm.updateCustomer(customer)
        const rows = productList.rowsInView()
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].rowRule.resetProdQtyOnCustUpdate !== undefined)
                rows[i].rowRule.resetProdQtyOnCustUpdate()
            rows[i].show()
        }
    }

    // The number keypad takes room from the list; with scroll, a press in the lower half of
    // the panel (the field that opened the keypad) is scrolled up towards the middle.
    function updateHeight(h, scroll) {
        if (!filled || pm.products.count === 0) /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
            return
        productList.height = h
        if (scroll && lastTouchY > height / 2)
            productList.contentY += lastTouchY - AppConstants.appHeight / 2
    }

    function onAppResize(h, w) {
        if (multimediaPopupOverView) {
            const stage = panel.Window.window
            multimediaPopupOverView.onAppResize(stage ? stage.height : h, stage ? stage.width : w)
        }
        if (!footerItems)
            return
        footerItems.footerNote.width = w - 30 * scaleFactor
        footerItems.noProducts.width = w - 30 * scaleFactor
        layoutFooter()
    }

    // A tapped media row opens in a new detail pop-over; an earlier one is closed.
    function openMediaDetail(media) {
        if (multimediaPopupOverView)
            multimediaPopupOverView.close()
        const presets = pm.mediaPresets
        multimediaPopupOverView = mediaDetailComponent.createObject(panel, {
            mediaData: media,
            supportBrochureShare: presets.supportBrochureShare, /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            hideEmailShare: presets.hideEmailShare
        })
        multimediaPopupOverView.open()
    }

    function fill() {
        pm.fill()
        filled = true
        productList.build(pm.products) /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
        mediaLoader.active = pm.multimedia.count > 0
        if (pm.products.count > 0)
            listFullHeight = AppConstants.appHeight
                    - (83 * scaleFactor + header.height + tabHeight)
        layoutFooter()
        hotSpotScroll()
    }

    // The layout pass of the footer under the list.
    function layoutFooter() {
        if (!footerItems)
            return
        const f = footerItems
        if (f.noProducts.visible) {
            f.noProducts.y = 15 * scaleFactor
            f.footerNote.y = 30 * scaleFactor + f.noProducts.y + f.noProducts.height
        } else {
            f.footerNote.y = 15 * scaleFactor
        }
        f.findRep.y = f.footerNote.y + f.footerNote.height + 2 * scaleFactor
        f.footer.height = f.findRep.visible ? f.findRep.y + f.findRep.height
                                            : f.footerNote.y + f.footerNote.height + 10 * scaleFactor
        listFullHeight = AppConstants.appHeight
                - (40 * scaleFactor + f.footer.height + header.height + tabHeight)
    }

    function hotSpotScroll() {
        if (pm.products.count === 0 || pm.hotSpotIndex <= 0) /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
            return
        const from = productList.contentY
        productList.positionViewAtIndex(pm.hotSpotIndex, ListView.Contain)
        const to = productList.contentY
        productList.contentY = from
        productList.scrollTo(to)
    }

    // The first change of the selected row by the user takes the hot-spot highlight away.
    function clearHighlights() {
        if (highlightCleared)
            return
        highlightCleared = true
        const rows = productList.rowsInView()
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].rowRule.defaultSelected)
                pm.clearHighlight(rows[i].index)
        }
    }

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    y: closedY
    width: parent ? parent.width : 0
    height: AppConstants.appHeight - 50 * scaleFactor

    SpreadProductsPM {
        id: pm
        eventSource: panel
        productsData: panel.productsData
        user: panel.user
        isMediaSelected: panel.isMediaSelected
        isDemoBrochure: panel.isDemoBrochure
    }

    Tween {
        id: slideIn
        target: panel
        property: "y"
        to: 0
        duration: 800
        onFinished: {
            if (!panel.filled)
                spinner.visible = true
        }
    }
    Tween {
        id: slideOut
        target: panel
        property: "y"
        to: panel.closedY
        duration: 800
        onFinished: panel.releasePanel()
    }
    SchedulerDelay {
        id: fillDelay
        interval: 1200
        onTriggered: {
            panel.fill()
            spinner.visible = false
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Rectangle {
        id: header
        objectName: "headerBar"
        width: parent.width
        height: 43 * panel.scaleFactor
        color: "#7F7F7F"
        BexaLabel {
            objectName: "pageLabel"
            x: AppConstants.isRtl ? parent.width - width - 15 * panel.scaleFactor
                                  : 15 * panel.scaleFactor
            y: 14 * panel.scaleFactor
            color: "#FFFFFF"
            text: pm.headerText
            textFormat: Text.PlainText
        }
        StyleableBitmapImage {
            objectName: "closeCross"
            x: AppConstants.isRtl ? 13 * panel.scaleFactor
                                  : parent.width - width - 13 * panel.scaleFactor
            y: 13 * panel.scaleFactor
            width: 16 * panel.scaleFactor
            height: 16 * panel.scaleFactor
            styleName: "whiteCrossIcon"
        }
    }

    // The tab bar and the footer below reach this panel's ids. ComponentBehavior: Bound would
    // say so, but Qt 6.4's Loader refuses bound components, and the tab bar is a Loader's.
    // qmllint disable unqualified
    // The tabs are built with the fill, from its labels.
    Loader {
        id: tabLoader
        y: 43 * panel.scaleFactor
        width: parent.width
        height: panel.tabHeight
        active: panel.filled
        sourceComponent: TabBarSlider {
            objectName: "tabBar"
            dataProvider: pm.tabLabels
            selectedIndex: pm.selectedTab
            onShowTabView: {
                if (selectedIndex !== pm.selectedTab)
                    pm.selectTab(selectedIndex)
            }
        }
    }

    SpreadProductList {
        id: productList
        objectName: "spreadProductList"
        // Just under the tab bar (43 + 50), which would otherwise cover the first row's top.
        y: 83 * panel.scaleFactor + 10 * panel.scaleFactor
        width: parent.width
        height: panel.listFullHeight > 0 ? panel.listFullHeight : panel.height - y
        visible: panel.filled && pm.selectedTab === 0
        settings: pm.listSettings
        presets: pm.rowPresets
        onUserSelectionChanged: panel.clearHighlights()
        footer: panel.filled ? footerComponent : null
    }
    Component {
        id: footerComponent
        Item {
            id: footer
            width: productList.width
            BexaLabel {
                id: noProducts
                objectName: "noProductsText"
                x: 15 * panel.scaleFactor
                width: parent.width - 30 * panel.scaleFactor
                visible: pm.noProductsText !== ""
                wrapMode: Text.WordWrap
                horizontalAlignment: AppConstants.isRtl ? Text.AlignRight : Text.AlignLeft
                text: pm.noProductsText
                textFormat: Text.PlainText
            }
            BexaLabel {
                id: footerNote
                objectName: "pricingNote"
                x: 15 * panel.scaleFactor
                width: parent.width - 30 * panel.scaleFactor
                wrapMode: Text.WordWrap
                horizontalAlignment: AppConstants.isRtl ? Text.AlignRight : Text.AlignLeft
                text: pm.pricingNote
                textFormat: Text.PlainText
            }
            FindARepOverlay {
                id: findRep
                objectName: "findARepOverlay"
                visible: pm.showFindRep
                width: parent.width
                height: 52 * panel.scaleFactor
                LayoutMirroring.enabled: AppConstants.isRtl
                LayoutMirroring.childrenInherit: true
                txtSubmitWishlist: pm.text("need_help_cust_no_rep_messaging")
                txtFindARep: ""
            }
            // The layout resizes the list, which must not happen while the list is still
            // making this footer: it would start a second one inside the first.
            Component.onCompleted: {
                panel.footerItems = {footer: footer, noProducts: noProducts,
                                     footerNote: footerNote, findRep: findRep}
                Qt.callLater(panel.layoutFooter)
            }
            Component.onDestruction: {
                if (panel.footerItems && panel.footerItems.footer === footer)
                    panel.footerItems = null
            }
        }
    }
    // qmllint enable unqualified
    Component.onCompleted: pm.listenTo(productList, null)

    ComponentListener {
        target: productList
        event: BrochureEvents.PRODUCT_ITEM_TAPPED
        onReceived: {
            const row = productList.currentItem
            if (row && productList.contentHeight > productList.height
                    && row.y !== productList.contentY)
                productList.scrollTo(row.y)
        }
    }
    ComponentListener {
        target: mediaLoader.item
        event: ViewEvent.CLOSE_OPEN_ITEM
        onReceived: data => mediaLoader.item.closeOpenItems(data.currentItem)
    }

    ComponentListener {
        target: mediaLoader.item
        event: MultimediaListEvent.ITEM_SELECTED
        onReceived: data => panel.openMediaDetail(data)
    }
    Component {
        id: mediaDetailComponent
        MultimediaDetailsPopOverView {}
    }

    Loader {
        id: mediaLoader
        objectName: "mediaLoader"
        // Under the tab bar too, like the product list.
        y: 73 * panel.scaleFactor + 20 * panel.scaleFactor
        width: parent.width
        height: panel.height - y - (extrasOverlay.visible ? extrasOverlay.height : 0)
        active: false
        visible: panel.filled && pm.selectedTab === 1
        source: "qrc:/qt/qml/Bexa/Brochure/Shelf/ui/comp/MultimediaList.qml"
        onLoaded: {
            const presets = pm.mediaPresets
            item.user = presets.user
            item.viewDataObj = panel.viewData
            item.pageTxt = presets.pageTxt
            item.isPageVisible = true
            item.showFavorites = presets.showFavorites
            item.supportBrochureShare = presets.supportBrochureShare
            item.hideEmailShare = presets.hideEmailShare
            item.showVKShare = presets.showVKShare
            item.dataProvider = pm.multimedia
            pm.listenTo(null, item)
        }
    }

    BrochureExtraOverlay {
        id: extrasOverlay
        objectName: "extrasTabOverlay"
        y: mediaLoader.y + mediaLoader.height
        width: parent.width
        height: 52 * panel.scaleFactor
        visible: mediaLoader.visible && pm.showExtrasButton
        txtShowAllExtras: Texts.brochure_content_list_footer
    }

    BexaLoader {
        id: spinner
        objectName: "spinner"
        anchors.centerIn: parent
        visible: false
    }

    // Sees every press on the panel first and takes nothing away.
    Item {
        anchors.fill: parent
        z: 11
        PointHandler {
            onActiveChanged: {
                if (active)
                    panel.lastTouchY = point.scenePressPosition.y
            }
        }
    }

    MouseArea {
        objectName: "headerTouch"
        width: parent.width
        height: 49 * panel.scaleFactor
        z: 10
        onClicked: panel.close()
    }
}
