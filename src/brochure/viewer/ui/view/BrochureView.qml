pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf
import Bexa.Brochure.Viewer

// The screen on which one brochure is read: the spread pager over the content area, the
// carousel of thumbnails below the bottom edge with the arrow that slides it up, and on demand
// the products panel of a tapped page, the spread grid, the extras panel and the customer
// picker. From here a product goes into the bag (in demo mode into the pending order), a mini
// brochure is upgraded to the full download, and the legal notice is shown on a first viewing.
// The rules live in BrochureViewRule; the screen places and wires the components.
MobileView {
    id: view
    objectName: "brochureView"
    screenName: "brochure"
    viewPageName: rule.pageName
    viewSection: "Brochures"
    viewData: rule.viewData
    isMenuShow: true
    // The menu over a brochure lights the brochures' row (onEntered), as over the shelf.
    isMenuReset: false
    viewAutoOrient: true

    readonly property alias presentationModel: pm
    readonly property alias rule: rule
    readonly property alias content: content
    readonly property real s: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property var pager: null
    property var carousel: null
    property var arrow: null
    property var panel: null
    property var grid: null
    property var extras: null
    property bool toggleOpen: false
    property bool initialized: false
    property bool created: false
    property bool activated: false
    property int framesSinceActivation: 0

    function isLandscape() {
        return content.width > content.height
    }

    // Built again after a pop, the screen's data is what the popped screen handed back.
    function screenData() {
        return returnObject !== undefined && returnObject !== null ? returnObject : navData
    }

    // The screen's first activation can come before its own completion: the pages are built
    // once, by whichever comes first, so that the pager starts with every spread.
    function create() {
        if (created)
            return
        created = true
        rule.create(screenData())
    }

    function activate() {
        if (activated)
            return
        create()
        activated = true
        rule.viewer = pm
        rule.activate(screenData())
        pager = pagerComponent.createObject(content, {
            showBrochureLegalInfo: rule.showBrochureLegalInfo,
            isProgressiveDownload: rule.isProgressiveDownload
        })
        // Before the first layout: an image already stored arrives while the pager asks for it.
        rule.pagerLogic = pager.smartCarousel.logic
        carousel = carouselComponent.createObject(content, {
            isProgressiveDownload: rule.isProgressiveDownload,
            showExtrasGallery: rule.showExtrasGallery,
            height: (rule.showExtrasGallery !== 0 ? 250 : 200) * s
        })
        arrow = arrowComponent.createObject(content)
        placeArrow(false, false)
        pager.createUserInterface(rule.spreads, rule.isFullView, rule.fullDownLoadSize,
                                  rule.campaignNumber, content.height, content.width, rule.reset,
                                  rule.storedOrientationMode, rule.storedHorizontalPosition,
                                  rule.storedPageIndex)
        carousel.createUserInterface(rule.spreads, rule.isFullView, rule.fullDownLoadSize,
                                     rule.campaignNumber, content.height, content.width)
        initialized = true
        pager.smartCarousel.legalTimeout = rule.legalTimeout
        framesSinceActivation = 0
        requestFrame()
    }

    function requestFrame() {
        if (view.Window.window)
            view.Window.window.update()
    }

    // The strip's first drawing, then one frame more: the legal-notice timer may start.
    function frameDrawn() {
        ++framesSinceActivation
        if (framesSinceActivation < 2) {
            requestFrame()
            return
        }
        rule.stripDrawn()
    }

    function onAppResize() {
        if (!initialized)
            return
        fitStage()
        if (panel) {
            panel.y = panel._isOpen ? 0 : content.height
            panel.width = content.width
            panel.height = content.height
            panel.onAppResize(content.height, content.width)
        }
        carousel.onAppResize(content.height, content.width)
        pager.onAppResize(content.height, content.width)
        if (grid)
            grid.onAppResize(content.height, content.width)
        arrow.onAppResize(content.height, content.width)
        placeArrow(toggleOpen, false)
        if (extras && extras.multimediaPopOverView) {
            const stage = view.Window.window
            extras.multimediaPopOverView.onAppResize(stage ? stage.height : view.height,
                                                     stage ? stage.width : view.width)
        }
    }

    // Where the stage sizes the screen, the screen and the view stack take their heights from it.
    function fitStage() {
        const stage = view.Window.window
        const heights = rule.stageHeights(stage ? stage.height : view.height)
        if (heights.screenHeight === undefined) /* qmllint disable type */ // a QVariantMap reaches JS as an object with these keys
            return
        view.height = heights.screenHeight
        if (view.StackView.view)
            view.StackView.view.height = heights.viewStackHeight
    }

    // A fresh extras panel for each tap on a see-all-extras bar, while a brochure is selected.
    function openExtras() {
        if (!rule.hasSelectedBrochure())
            return
        dropExtras()
        extras = extrasComponent.createObject(content, {
            width: content.width,
            height: content.height
        })
        extras.open()
    }

    function dropExtras() {
        const gone = extras
        extras = null
        if (!gone)
            return
        gone.releasePanel()
        gone.visible = false
        gone.destroy()
    }

    // The arrow at the carousel's top edge when open, at the bottom edge when closed.
    function placeArrow(open, animated) {
        if (!arrow)
            return
        const offset = open ? carousel.height - 1 : -1
        arrowSlide.stop()
        if (!animated) {
            arrow.bottomDistance = offset
            return
        }
        arrowSlide.to = offset
        arrowSlide.start()
    }

    function onArrowButtonClick() {
        if (panel) {
            panel.close()
            dropPanel()
        }
        toggleOpen = !toggleOpen
        if (toggleOpen) {
            rule.trackGalleryOpen()
            carousel.open(pager.selectedIndex)
        } else {
            carousel.close()
        }
        arrow.toggleSkin(toggleOpen)
        placeArrow(toggleOpen, true)
    }

    function closeSpreadCarousel() {
        rule.cancelLegalTimer()
        if (!toggleOpen)
            return
        carousel.close()
        placeArrow(false, true)
        toggleOpen = false
        arrow.toggleSkin(false)
    }

    function onPageSelectionChanged(index) {
        if (toggleOpen) {
            carousel.close()
            placeArrow(false, true)
            toggleOpen = false
            arrow.toggleSkin(false)
        }
        pager.setSelectedListIndex(index)
        carousel.setSelectedListIndex(index)
    }

    function onShowProductList(data) {
        if (panel)
            return
        panel = panelComponent.createObject(content, {
            width: content.width,
            height: content.height,
            y: content.height,
            isDemoBrochure: pm.isDemoBrochure
        })
        closeSpreadCarousel()
        if (data && data.mediaClick !== undefined)
            panel.isMediaSelected = data.mediaClick
        panel.viewData = rule.viewData
        panel.productsData = data
        panel.user = rule.isRepresentative ? "Representative" : "Customer"
        panel.open()
        rule.productsPanelOpened(data)
    }

    // The panel no longer heard and off the screen; the pager's taps open a new one.
    function dropPanel() {
        const gone = panel
        panel = null
        if (!gone)
            return
        gone.releasePanel()
        gone.visible = false
        gone.destroy()
    }

    function onShowGridPopUp() {
        if (grid)
            grid.destroy()
        grid = gridComponent.createObject(view, {
            isProgressiveDownload: rule.isProgressiveDownload,
            viewData: rule.gridViewData()
        })
        grid.setData(rule.spreads, carousel.selectedListIndex, rule.isFullView, /* qmllint disable type */ // RecordListModel, a C++ list model, is not in the modules' type data
                     rule.fullDownLoadSize, rule.campaignNumber, content.height, content.width)
        grid.open()
    }

    function initiateFullDownload() {
        if (grid && grid._initialized)
            grid.close()
        rule.downloadFullFromMini(content.width, content.height)
    }

    function onSpreadUpdated(spread) {
        pager.updateData(spread)
        carousel.updateData(spread)
        if (grid)
            grid.updateData(spread)
    }

    function onWishlistItemClick() {
        rule.storePosition(pager.selectedIndex, pager.scrollPosition, content.width,
                           content.height)
        leaveData()
    }

    // Leaving for a screen that comes back here: built again, the screen opens without the
    // push data (no reset to the first spread, no second legal notice) at the stored position.
    function leaveData() {
        navData = ({})
    }

    function onKeyboard(active) {
        if (!panel)
            return
        if (!active) {
            panel.updateHeight(panel.listFullHeight, false)
            return
        }
        const stage = view.Window.window
        const portrait = !stage || stage.height > stage.width
        panel.updateHeight(panel.listFullHeight - (portrait ? 200 : 125) * s, true)
    }

    function destroyScreen() {
        initialized = false
        rule.release()
        if (panel)
            dropPanel()
        if (carousel)
            carousel.destroyCarousel()
        if (pager)
            pager.destroyViewer()
        if (grid)
            grid.destroy()
        grid = null
        dropExtras()
    }

    Component.onCompleted: create()
    onEntered: {
        activate()
        // The menu lights the row whose screen is on top; the value only asks it to look.
        Bus.raise(GlobalEvents.UPDATE_MENU_INDEX, 0)
    }
    onTearDown: destroyScreen()

    BrochureViewerPM {
        id: pm
    }

    BrochureViewRule {
        id: rule
        onSpreadUpdated: (spread) => {
            if (view.initialized)
                view.onSpreadUpdated(spread)
        }
        onCustomerPicked: (customer) => {
            if (view.panel)
                view.panel.updateCustomer(customer)
        }
        onDataCleared: view.leaveData()
    }

    Connections {
        target: view.Window.window
        enabled: view.initialized && view.framesSinceActivation < 2
        function onFrameSwapped() {
            view.frameDrawn()
        }
    }

    HeaderNavigation {
        id: header
        objectName: "brochureHeader"
        anchors.top: parent.top
        z: 2

        Component.onCompleted: {
            menuButton.parent = navBar
            backButton.parent = navBar
            titleColumn.parent = titleBar
            searchButton.parent = actionBar
            bag.parent = actionBar
        }

        IconButton {
            id: menuButton
            objectName: "menuButton"
            styleName: "iconMenuButton"
            visible: !rule.isDemoBrochureView
        }
        IconButton {
            id: backButton
            objectName: "backButton"
            styleName: "iconBackButtonSettings"
            visible: rule.isDemoBrochureView
            Component.onCompleted: isRTL(true)
            onClicked: rule.back()
        }
        Column {
            id: titleColumn
            BexaLabel {
                objectName: "brochureTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, view.width - 140 * view.s)
                elide: Text.ElideRight
                textFormat: Text.PlainText
                styleName: "text16HelveticaBold"
                text: rule.title
            }
            BexaLabel {
                objectName: "stepLine"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: rule.showSteps
                textFormat: Text.PlainText
                styleName: "text12HelveticaNormal"
                text: rule.stepText
            }
        }
        IconButton {
            id: searchButton
            objectName: "searchButton"
            styleName: "searchIconButton"
            visible: rule.searchShown
            onClicked: pm.showSearch()
        }
        // The bag icon is the wishlist's, made by name; a blank place until it exists.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            visible: !rule.isDemoBrochureView
            active: !rule.isDemoBrochureView
            source: view.bagIconUrl

            // The tap that opens the bag first keeps the reading position, then goes on to
            // the icon.
            MouseArea {
                objectName: "bagPositionKeeper"
                anchors.fill: parent
                z: 1
                onPressed: (mouse) => {
                    if (view.initialized)
                        view.onWishlistItemClick()
                    mouse.accepted = false
                }
            }
        }
    }

    Item {
        id: content
        objectName: "brochureContent"
        y: header.height
        width: view.width
        height: view.height - header.height
        clip: true
        onWidthChanged: view.onAppResize()
        onHeightChanged: view.onAppResize()
    }

    Connections {
        target: rule.sizedByStage ? view.Window.window : null
        function onWidthChanged() { view.onAppResize() }
        function onHeightChanged() { view.onAppResize() }
    }

    NumberAnimation {
        id: arrowSlide
        target: view.arrow
        property: "bottomDistance"
        duration: AnimationSpeed.scaled(1000)
        easing.type: Easing.OutExpo
    }

    Component {
        id: pagerComponent
        SpreadsViewer {}
    }
    Component {
        id: carouselComponent
        SpreadsCarousel {}
    }
    Component {
        id: arrowComponent
        // Above the products panel, whose life it ends.
        BottomArrowButton {
            objectName: "bottomArrowButton"
            z: 3
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - bottomDistance
            onClicked: view.onArrowButtonClick()
        }
    }
    Component {
        id: panelComponent
        SpreadProducts {}
    }
    Component {
        id: gridComponent
        SpreadsGridPopup {}
    }
    Component {
        id: extrasComponent
        // Above the products panel and the carousel.
        BrochureExtras {
            z: 4
        }
    }

    // ---- The pager ----
    ComponentListener {
        target: view.pager
        enabled: view.initialized && view.panel === null
        event: BrochureEvents.SHOW_PRODUCT_LIST
        onReceived: (data) => view.onShowProductList(data)
    }
    ComponentListener {
        target: view.pager
        enabled: view.initialized
        event: BrochureEvents.SHOW_LEGAL_NOTICE
        onReceived: rule.showLegalNotice()
    }
    ComponentListener {
        target: view.pager
        enabled: view.initialized
        event: BrochureEvents.SPREADS_SWIPE
        onReceived: view.closeSpreadCarousel()
    }
    // ---- The carousel ----
    ComponentListener {
        target: view.carousel
        enabled: view.initialized
        event: BrochureEvents.PAGE_SELECTED
        onReceived: (data) => view.onPageSelectionChanged(data.selectedIndex)
    }
    ComponentListener {
        target: view.carousel
        enabled: view.initialized
        event: BrochureEvents.SHOW_GRID_POP_UP
        onReceived: view.onShowGridPopUp()
    }
    ComponentListener {
        target: view.carousel
        enabled: view.initialized
        event: BrochureExtraOverlayEvents.SHOW_ALL_EXTRAS
        onReceived: view.openExtras()
    }
    ComponentListener {
        target: view
        enabled: view.initialized
        event: BrochureEvents.DOWNLOAD_FULL_FROM_MINI
        onReceived: view.initiateFullDownload()
    }
    // ---- The products panel ----
    ComponentListener {
        target: view.panel
        enabled: view.panel !== null
        event: BrochureEvents.PRODUCT_SELECTED
        onReceived: (data) => rule.addProduct(data)
    }
    ComponentListener {
        target: view.panel
        enabled: view.panel !== null
        event: BrochureEvents.INVALID_CUSTOMER
        onReceived: rule.alertNoCustomer()
    }
    ComponentListener {
        target: view.panel
        enabled: view.panel !== null
        event: BrochureEvents.INVALID_QUANTITY
        onReceived: rule.alertInvalidQuantity()
    }
    ComponentListener {
        target: view.panel
        enabled: view.panel !== null
        event: BrochureEvents.SHOW_CUSTOMER_LIST
        onReceived: rule.openCustomerPicker(view)
    }
    ComponentListener {
        target: view.panel
        enabled: view.panel !== null
        event: BrochureEvents.PRODUCT_LIST_CLOSED
        onReceived: view.dropPanel()
    }
    ComponentListener {
        target: view.panel
        enabled: view.panel !== null
        event: BrochureEvents.PRODUCT_TAB_CHANGED
        onReceived: rule.trackTabChange(view.panel.pageName)
    }
    ComponentListener {
        target: view.panel
        enabled: view.panel !== null
        event: BrochureExtraOverlayEvents.SHOW_ALL_EXTRAS
        onReceived: view.openExtras()
    }
    ComponentListener {
        target: view.panel
        enabled: view.panel !== null
        event: FindARepOverlayEvents.FIND_A_REP
        onReceived: {
            view.leaveData()
            rule.findARep(view.pager.selectedIndex, view.pager.scrollPosition,
                          view.content.width, view.content.height)
        }
    }
    // ---- The grid ----
    ComponentListener {
        target: view.grid
        enabled: view.grid !== null
        event: BrochureEvents.PAGE_SELECTED
        onReceived: (data) => view.onPageSelectionChanged(data.selectedIndex)
    }
    ComponentListener {
        target: view.grid
        enabled: view.grid !== null
        event: BrochureEvents.DOWNLOAD_FULL_FROM_MINI
        onReceived: view.initiateFullDownload()
    }
    // ---- The extras panel ----
    ComponentListener {
        target: view.extras
        enabled: view.extras !== null
        event: ViewEvent.SET_FAVORITE
        onReceived: (data) => rule.setFavorite(data.VO, data.selected === true)
    }
    ComponentListener {
        target: view.extras
        enabled: view.extras !== null
        event: ViewEvent.SEND_MESSAGE
        onReceived: (data) => rule.sendMessage(data)
    }
    // ---- The bus ----
    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_ACTIVATE
        enabled: view.initialized
        onReceived: view.onKeyboard(true)
    }
    BusListener {
        event: NumberKeyPadEvents.KEYBOARD_DEACTIVATE
        enabled: view.initialized
        onReceived: view.onKeyboard(false)
    }
}
