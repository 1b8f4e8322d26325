import QtQuick
import Bexa.Core
import Bexa.Shell
import Bexa.Controls

// The tab strip under a screen's header: a pink band with one tab per entry (a text, or a
// record {label, key}); the selected tab is written in bold white with an indicator hanging
// below the band. With more than two tabs the strip scrolls sideways and glides the selected
// tab to its centre. Screens set dataProvider (before the strip is shown) and selectedIndex,
// and switch their content on showTabView; tabBarClick ("TabBarClick") tells of a tap on
// another tab. In right-to-left markets the whole strip runs from the right.
Item {
    id: strip

    property alias dataProvider: logic.dataProvider
    property alias selectedIndex: logic.selectedIndex
    readonly property alias selectedValue: logic.selectedValue
    readonly property alias selectedKey: logic.selectedKey
    readonly property alias logic: logic
    readonly property alias list: list
    readonly property alias glide: glide
    readonly property int glideDuration: 500
    readonly property real scaleFactor: StyleSheet.scaleFactor

    signal tabBarClick()
    signal showTabView()

    // The renderer of the tab at index; null when there is none.
    function renderer(index) {
        return tabs.itemAt(index)
    }

    // The indices of the tabs at least partly in view, ascending.
    function itemIndicesInView() {
        const lefts = []
        const widths = []
        for (let i = 0; i < tabs.count; ++i) {
            const tab = tabs.itemAt(i)
            lefts.push(tab ? tab.x : 0)
            widths.push(tab ? tab.width : 0)
        }
        return logic.indicesInView(lefts, widths, list.contentX, list.width)
    }

    function getItemInView() {
        return logic.itemInView(itemIndicesInView(), tabs.count, list.contentX > 0)
    }

    function centre(index) {
        const tab = renderer(index)
        if (!tab)
            return
        // Kept inside the strip's range, so a tab at either end leaves no empty band beside it.
        const centred = tab.x + tab.width / 2 - strip.width / 2
        glide.to = Math.max(0, Math.min(centred, list.contentWidth - list.width))
        glide.start()
    }

    width: parent ? parent.width : 0
    height: 50 * scaleFactor

    TabBarSliderLogic {
        id: logic
        onTabBarClick: strip.tabBarClick()
        onShowTabView: strip.showTabView()
        onCentreRequested: index => strip.centre(index)
    }

    Tween {
        id: glide
        target: list
        property: "contentX"
        duration: strip.glideDuration
        easing: Tween.OutExpo
    }

    // Laid out left to right and mirrored as a whole in right-to-left markets, so scroll
    // positions and the glide read alike in both directions.
    Item {
        id: canvas
        anchors.fill: parent
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        transform: Scale {
            origin.x: canvas.width / 2
            xScale: AppConstants.isRtl ? -1 : 1
        }

        Rectangle {
            objectName: "band"
            width: parent.width
            height: strip.height - 10 * strip.scaleFactor
            color: RectUtilConstants.COLOR_PINK_RESET
        }

        Flickable {
            id: list
            objectName: "tabList"
            anchors.fill: parent
            contentWidth: row.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            interactive: logic.scrollable
            clip: true

            Row {
                id: row

                Repeater {
                    id: tabs
                    model: logic.tabs

                    delegate: TabBarItemRenderer {
                        tabCount: logic.count
                        stripWidth: strip.width
                        stripHeight: strip.height
                        caption: logic.captionAt(index)
                        selected: index === logic.listSelection
                        onTapped: logic.tap(index)
                    }
                }
            }
        }
    }

    Component.onCompleted: logic.build()
}
