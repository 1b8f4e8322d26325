import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Viewer

// Every spread of the open brochure as a tile, in rows across the screen; a tile's tap makes
// the viewer show that spread and closes the grid. A mini brochure's grid ends with the panel
// that offers the full download. The tiles are built after the grid's own opening slide, two
// per displayed frame, with vertical scrolling off until the last is in place.
PopOverView {
    id: grid
    objectName: "spreadsGridPopup"
    viewSection: "Brochures"
    viewClassName: "BrochureGridView"
    viewPageName: "Brochures:BrochureGridView"

    property bool isProgressiveDownload: false
    property var spreads: null
    property int selectedIndex: 0
    property bool isFullView: true
    property string fullDownloadSize: ""
    property string campaignNumber: ""
    property real viewHeight: 0
    property real viewWidth: 0
    property bool _initialized: false
    property bool built: false
    property bool building: false
    property int buildPosition: 0
    property bool dataSet: false
    property var tiles: []
    property var miniPanel: null
    property real sideMargin: 0
    property real initialScroll: 0
    readonly property alias rule: rule
    readonly property alias scroller: scroller
    readonly property alias group: group
    readonly property real s: StyleSheet.scaleFactor

    function setData(items, selected, fullView, size, campaign, height, width) {
        spreads = items
        selectedIndex = selected
        isFullView = fullView
        fullDownloadSize = size === undefined ? "" : String(size)
        campaignNumber = campaign === undefined ? "" : String(campaign)
        viewHeight = height
        viewWidth = width
        dataSet = true
    }

    function createUserInterface() {
        if (built || !dataSet)
            return
        built = true
        sideMargin = rule.sideMargin(grid.width)
        initialScroll = rule.initialScroll(selectedIndex, viewWidth)
        keepInitialScroll()
        buildPosition = 0
        building = true
        _initialized = true
        requestFrame()
    }

    // The rows of the selected spread in view as far as the rows built so far reach.
    function keepInitialScroll() {
        scroller.contentY = Math.min(initialScroll,
                                     Math.max(0, scroller.contentHeight - scroller.height))
    }

    function requestFrame() {
        if (grid.Window.window)
            grid.Window.window.update()
    }

    function entryAt(index) {
        return spreads ? spreads.get(index) : null
    }

    function buildEntry(index) {
        const entry = entryAt(index)
        if (entry.spreadType === "mini") {
            miniPanel = miniComponent.createObject(group, {
                width: viewWidth - sideMargin,
                height: 86 * s
            })
            const first = entryAt(0)
            miniPanel.render(first ? first.mediumImagePathLocal : "", campaignNumber,
                             fullDownloadSize)
            tiles.push(miniPanel)
            return
        }
        const tile = tileComponent.createObject(group, {
            rule: rule,
            isProgressiveDownload: isProgressiveDownload,
            txtNotFound: Texts.brochure_missing_image
        })
        tiles.push(tile)
        tile.setData(entry, index, index === selectedIndex)
    }

    function buildStep() {
        if (!building)
            return
        const count = spreads ? spreads.count : 0
        for (let n = 0; n < 2 && buildPosition < count; ++n)
            buildEntry(buildPosition++)
        group.forceLayout()
        keepInitialScroll()
        if (buildPosition >= count) {
            building = false
            return
        }
        requestFrame()
    }

    function updateData(spread) {
        if (!_initialized || !spread || !spreads)
            return
        const index = spread.sequenceIndex
        if (index < 0 || index >= tiles.length || tiles[index] === miniPanel)
            return
        tiles[index].setData(spread, index, index === selectedIndex)
    }

    function onAppResize(height, width) {
        viewHeight = height
        viewWidth = width
        sideMargin = rule.sideMargin(grid.width > 0 ? grid.width : width)
        if (miniPanel)
            miniPanel.width = width - sideMargin
    }

    function destroyGrid() {
        building = false
        for (let i = 0; i < tiles.length; ++i)
            tiles[i].destroy()
        tiles = []
        miniPanel = null
        spreads = null
    }

    onTearDown: destroyGrid()
    onPopOverViewEvent: (type) => {
        if (type === "popOverViewActivated")
            createUserInterface()
    }

    SpreadsGridRule {
        id: rule
        scaleFactor: grid.s
    }

    Connections {
        target: grid.Window.window
        enabled: grid.building
        function onFrameSwapped() {
            grid.buildStep()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#F2F2F2"
    }

    BexaFlickable {
        id: scroller
        objectName: "gridScroller"
        // The margin at the start of the rows: at the right in a right-to-left market.
        x: LayoutMirroring.enabled ? 0 : grid.sideMargin / 2
        y: 56 * grid.s
        width: grid.width - grid.sideMargin / 2
        height: grid.height - y
        contentWidth: width
        contentHeight: group.height
        flickableDirection: Flickable.VerticalFlick
        interactive: grid.built && !grid.building
        clip: true

        Flow {
            id: group
            objectName: "gridGroup"
            width: scroller.width
            spacing: 15 * grid.s
            padding: 2
        }
    }

    BexaLoader {
        objectName: "gridBusy"
        visible: grid.dataSet && (!grid.built || grid.building)
        running: visible
        anchors.centerIn: parent
        z: 2
    }

    Image {
        objectName: "gridCloseButton"
        visible: grid.dataSet
        anchors.top: parent.top
        anchors.topMargin: 16 * grid.s
        anchors.right: parent.right
        anchors.rightMargin: 16 * grid.s
        width: 30 * grid.s
        height: 30 * grid.s
        source: StyleSheet.image("gridCloseImage")
        z: 3

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8 * grid.s
            onPressed: {
                grid._initialized = false
                grid.close()
            }
        }
    }

    ComponentListener {
        target: grid
        event: BrochureEvents.GRID_VIEW_ITEM_TAP
        onReceived: (data) => {
            ComponentEvents.raise(grid, BrochureEvents.PAGE_SELECTED, {selectedIndex: data})
            grid.close()
        }
    }

    Component {
        id: tileComponent
        SpreadsGridItem {}
    }

    Component {
        id: miniComponent
        MiniDownloadPanelSmall {}
    }
}
