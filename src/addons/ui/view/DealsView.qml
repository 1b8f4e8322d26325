import QtQuick
import Bexa.Core
import Bexa.Configuration
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Addons

// The deals of the day in two tabs. Each visit clears the deals badge and fetches; the list
// of the announced tab follows 100 ms after the announcement; a deal opens in its pop-over,
// whose purchase ends on the confirmation screen. Pulled down past -120 the list fetches again.
MobileView {
    id: view
    objectName: "dealsView"
    screenName: "deals_view"
    viewSection: "Deal Central"
    isMenuShow: true
    isBackActive: false
    LayoutMirroring.enabled: AppConstants.isRtl
    LayoutMirroring.childrenInherit: true

    readonly property alias presentationModel: pm
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property url bagIconUrl: "qrc:/qt/qml/Bexa/Wishlist/ui/comp/wishlist/IconWithDetail.qml"
    property var detailPopOver: null
    property bool pulling: false

    function dropPopOver() {
        if (detailPopOver)
            detailPopOver.destroy()
        detailPopOver = null
    }

    function openDeal(row) {
        const kind = pm.detailViewFor(row)
        if (kind === "")
            return
        dropPopOver()
        const component = kind === "DealsDetailNoVariantView" ? noVariantComponent : variantComponent
        const properties = kind === "DealsDetailNoVariantView"
                ? { saveText: Texts.ded_save, requiredQuantity: 1, deal: pm.dealAt(row) }
                : { requiredQuantity: 1, variationHeader: Texts.ded_view_page_title,
                    deal: pm.dealAt(row) }
        detailPopOver = component.createObject(view, properties)
        if (detailPopOver)
            detailPopOver.open("", "", 1, 1000)
    }

    Component.onCompleted: {
        const data = view.navData
        if (data && data.selectedDealTabIndex !== undefined)
            pm.lastSelectedTab = Number(data.selectedDealTabIndex)
        pm.activate()
    }
    onTearDown: dropPopOver()

    DealsPM {
        id: pm
        // Announced again even when the index stays.
        onSelectTab: index => tabBar.selectedIndex = index
        onPageNameChanged: view.viewPageName = pm.pageName
    }

    Component {
        id: variantComponent
        DealsDetailView {}
    }
    Component {
        id: noVariantComponent
        DealsDetailNoVariantView {}
    }

    BusListener {
        event: DealsEvents.SHOW_CONFIRMATION_SCREEN
        onReceived: data => {
            view.dropPopOver()
            pm.pushConfirmation(data)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    HeaderNavigation {
        id: header
        objectName: "dealsHeader"
        anchors.top: parent.top
        lblViewTitle.text: Texts.rnav_deals_central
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
        // The bag icon is the wishlist's, made by name.
        Loader {
            id: bag
            objectName: "bagIconHolder"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            source: view.bagIconUrl
        }
    }

    TabBarSlider {
        id: tabBar
        objectName: "dealsTabBar"
        anchors.top: header.bottom
        dataProvider: pm.tabs /* qmllint disable type */ // the engine converts the list of texts to a list of values; Qt 6.4's qmllint does not
        onShowTabView: pm.tabAnnounced(tabBar.selectedIndex)
    }

    BexaLabel {
        id: instruction
        objectName: "instructionLabel"
        anchors.top: tabBar.bottom
        anchors.topMargin: 10 * view.scaleFactor
        x: 10 * view.scaleFactor
        width: parent.width - 20 * view.scaleFactor
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        styleName: "text14HelveticaNormal"
        color: "#000000"
        text: Texts.chk_offr_list_page_header
    }
    Rectangle {
        id: separator
        objectName: "instructionLine"
        anchors.top: instruction.bottom
        anchors.topMargin: 10 * view.scaleFactor
        width: parent.width
        height: 1
        color: "#CCCCCC"
    }

    ManualProgressPie {
        objectName: "loadingGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: separator.bottom
        anchors.topMargin: 5 * view.scaleFactor
        visible: view.pulling
        progress: pm.pullProgress
    }

    BexaListView {
        id: dealsList
        objectName: "dealsList"
        anchors.top: separator.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: pm.rows
        reuseItems: true
        onDragStarted: view.pulling = count > 0
        onContentYChanged: {
            if (view.pulling)
                pm.pullMoved(contentY - originY)
        }
        onDragEnded: {
            view.pulling = false
            pm.pullReleased()
        }

        // The rows load this file's components and reach its ids across them. ComponentBehavior:
        // Bound would say so, but Qt 6.4's Loader refuses bound components.
        // qmllint disable unqualified
        delegate: Loader {
            id: dealRowHolder
            required property var modelData
            required property int index
            objectName: "dealRow" + index
            width: dealsList.width
            sourceComponent: modelData.noData ? noDataRow : dealRow

            Component {
                id: dealRow
                DealsItemRenderer {
                    rowData: dealRowHolder.modelData
                    onItemClicked: view.openDeal(dealRowHolder.index)
                }
            }
            Component {
                id: noDataRow
                NoDataItemRenderer {
                    rowData: dealRowHolder.modelData
                    screenHeight: view.height
                }
            }
        }
        // qmllint enable unqualified
    }
}
