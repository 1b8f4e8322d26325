import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Configuration
import Bexa.Shell
import Bexa.Controls
import Bexa.Forms
import Bexa.Search

// The product search pop-over: a band with the back button and the search box, and under it the
// result list or the no-result text. The navigation hub makes a new one for each opening and
// slides it in from the right; a pending text (startSearch) is searched once the controls are
// built and the slide-in has ended. The rows, their paging and what they ask belong to the
// presentation model; the list holds the model's own rows.
PopOverView {
    id: view
    objectName: "searchView"
    screenName: "brochure_search"
    viewPageName: "Brochures:Search Bar"
    viewSection: "Brochures"
    viewClassName: "SearchView"

    property string pendingText: ""
    property bool controlsBuilt: false
    property bool shownOnce: false
    property bool tornDown: false
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property alias presentationModel: searchModel
    readonly property alias searchInputBox: searchInputBox
    readonly property alias backButton: backButton
    readonly property alias resultList: resultList
    readonly property alias noResultText: noResultText
    readonly property alias footnote: footnote

    function startSearch(text) {
        viewPageName = "Brochures:Search"
        pendingText = text === undefined || text === null ? "" : String(text)
    }

    function showView() {
        shownOnce = true
        runPendingSearch()
    }

    function runPendingSearch() {
        if (!controlsBuilt || !shownOnce)
            return
        controlsBuilt = false
        shownOnce = false
        if (pendingText === "")
            return
        searchInputBox.formItem.txt.text = pendingText
        searchInputBox.formItem.promptVisible = false
        pendingText = ""
        enterStep()
    }

    function enterStep() {
        const text = searchInputBox.formItem.txt.text
        const asked = searchModel.enterSearch(text, StyleSheet.image("downloadPlaceHolder").toString(), /* qmllint disable type */ // a url reaches JS as an object with toString(); Qt 6.4 looks it up as a property of QUrl
                                     StyleSheet.image("thumbDownloadBg").toString())
        if (!asked) {
            searchInputBox.formItem.txt.text = ""
            searchInputBox.formItem.txt.forceActiveFocus()
        }
    }

    function showResult(count, boxText) {
        resultList.currentIndex = -1
        noResultText.visible = count === 0
        resultList.visible = count > 0
        searchInputBox.formItem.txt.focus = false
        view.forceActiveFocus()
        view.viewData = searchModel.trackSearch(view.viewData || {}, boxText, count)
    }

    function closeSearch() {
        searchModel.resetSearchFlagsFromMenu()
        view.forceActiveFocus()
        view.close()
    }

    function rowItem(index) {
        const holder = resultList.itemAtIndex(index) as Loader
        return holder ? holder.item : null
    }

    // An unexpected failure of a handler goes to the app's error report.
    function reportError(functionName, error) {
        Bus.raise(AppErrorEvent.ON_RESULT_ERROR, {
            "functionName": functionName,
            "className": "SearchView",
            "desc": String(error && error.message !== undefined ? error.message : error),
            "errCode": String(error && error.number !== undefined ? error.number : 0)
        })
    }

    function tearDownSearch() {
        if (tornDown)
            return
        tornDown = true
        searchModel.setSearchImages("", "")
    }

    onTearDown: tearDownSearch()
    onPopOverViewEvent: type => {
        if (type === "popOverViewActivated")
            showView()
    }

    SearchPresentationModel {
        id: searchModel
        onSearched: (count, boxText) => view.showResult(count, boxText)
    }

    BusListener {
        event: CustomerViewEvent.SELECTED_ITEM_FOR_SEARCH
        onReceived: searchModel.updateCustomerDetails()
    }
    BusListener {
        event: SearchEvents.CLOSE_SEARCH
        onReceived: view.closeSearch()
    }
    BusListener {
        event: SearchEvents.OPEN_CUSTOMER_LIST_OVERLAY
        onReceived: {
            try {
                searchModel.openCustomerPicker()
            } catch (error) {
                view.reportError("onCustomerListOverlay", error)
            }
        }
    }
    BusListener {
        event: SearchEvents.ENSURE_VISIBLE
        onReceived: data => {
            try {
                searchModel.insertSeeNext(data.visibleIndex)
            } catch (error) {
                view.reportError("onEnsureVisible", error)
            }
        }
    }
    BusListener {
        event: SearchEvents.UPDATE_ITEM
        onReceived: {
            try {
                const row = view.rowItem(searchModel.selectedIndex)
                if (row && row.fill)
                    row.fill()
            } catch (error) {
                view.reportError("onUpdateListItem", error)
            }
        }
    }
    BusListener {
        event: SearchEvents.REMOVE_ITEM
        onReceived: data => searchModel.removeListRow(data.item)
    }
    BusListener {
        event: SearchEvents.UPDATE_ITEM_ICON
        onReceived: data => {
            try {
                const row = view.rowItem(data.itemIndex)
                if (row && row.setIconField)
                    row.setIconField("smallImagePathLocal")
            } catch (error) {
                view.reportError("onUpdateListImage", error)
            }
        }
    }

    // Until the first search only a half-transparent veil covers the screen beneath.
    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: 0.5
        visible: !resultList.visible && !noResultText.visible
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: band.height
        color: "#FFFFFF"
        visible: resultList.visible || noResultText.visible
    }

    Rectangle {
        id: band
        objectName: "searchBand"
        width: parent.width
        height: 50 * view.scaleFactor
        color: {
            void StyleSheet.revision
            return StyleSheet.color("searchBand", "backgroundColor", "#F4F4F4")
        }

        IconButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * view.scaleFactor
            height: width
            styleName: "iconBackWhiteButton"
            rtlRequested: AppConstants.isRtl
            onClicked: view.closeSearch()
        }

        SearchInputBox {
            id: searchInputBox
            objectName: "searchInputBox"
            anchors.left: backButton.right
            anchors.leftMargin: 5 * view.scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - backButton.width - 20 * view.scaleFactor
            height: 30 * view.scaleFactor
        }
    }

    BexaListView {
        id: resultList
        objectName: "resultList"
        anchors.top: band.bottom
        anchors.bottom: footnote.top
        width: parent.width
        clip: true
        visible: false
        currentIndex: -1
        model: searchModel.rows /* qmllint disable type */ // RecordListModel has no QML registration in Bexa.Core yet; a view takes it as its model all the same

        delegate: Loader {
            id: holder
            required property int index
            required property string itemType
            required property string customerName
            required property int productQuantity
            required property string smallImagePathLocal
            // Set when a catalogue row finds its product after the brochures have loaded.
            required property string smallImagePath
            required property real campaignNumber
            required property int totalItems
            readonly property var watched: [customerName, productQuantity, smallImagePathLocal,
                                            smallImagePath]
            width: ListView.view ? ListView.view.width : 0
            sourceComponent: itemType === "header" ? headerRow
                           : itemType === "footer" ? seeNextRow : productRow
            onWatchedChanged: {
                if (item && item.fill) /* qmllint disable type */ // the loaded row is one of three components; only the product row has fill()
                    item.fill()
            }

            Component {
                id: headerRow
                SearchHeaderRenderer {
                    txtCampaign: Texts.brochure_search_page_hdr_campaign
                    txtTotal: Texts.brochure_search_page_hdr_total
                    campaignNumber: holder.campaignNumber /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    totalItems: holder.totalItems /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    MouseArea {
                        anchors.fill: parent
                        onClicked: resultList.currentIndex = holder.index /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    }
                }
            }
            Component {
                id: seeNextRow
                SearchSeeNextRenderer {
                    seeNextLabel: Texts.brochure_search_page_text
                    // The tap takes the selection from an expanded row. The see-next row itself
                    // is not made current: the rows it brings go in ahead of it and the list
                    // would hand the selection to the first of them.
                    onTapped: {
                        resultList.currentIndex = -1 /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                        searchModel.showNext(holder.index)
                    }
                }
            }
            Component {
                id: productRow
                SearchItemRenderer {
                    pm: searchModel /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    index: holder.index /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    itemType: holder.itemType /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    txtAdd: Texts.brochure_product_list_add
                    txtQty: Texts.wishlist_item_detail_qauntity
                    txtPage: Texts.wishlist_item_abbr_p
                    maxQtyErrorText: Texts.chk_offr_max_qty
                    prsnlIndLabel: Texts.prsnl_ind_lbl
                    isRep: searchModel.isRepUser /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    fromQuickOrder: searchModel.pickerMode /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    defaultOrdTypeIndex: searchModel.defaultOrdTypeIndex /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    isEnablePrsnlIndicator: searchModel.personalUseShown /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    showPrice: searchModel.priceShown /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    fullOrdering: searchModel.fullOrderingRep /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    selected: resultList.currentIndex === holder.index /* qmllint disable unqualified */ // an id of this file; ComponentBehavior: Bound would say so, but Qt 6.4's Loader refuses the bound components this file loads
                    onTapped: index => {
                        if (resultList.currentIndex === index) {
                            resultList.currentIndex = -1
                            return
                        }
                        resultList.currentIndex = index
                        searchModel.selectRow(index)
                    }
                }
            }
        }
    }

    BexaLabel {
        id: noResultText
        objectName: "noResultText"
        anchors.top: band.bottom
        anchors.topMargin: 20 * view.scaleFactor
        x: 20 * view.scaleFactor
        width: parent.width - 40 * view.scaleFactor
        visible: false
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        styleName: "text14HelveticaBold"
        textFormat: Text.PlainText
        text: Texts.brochure_search_no_results
    }

    Item {
        id: footnote
        objectName: "footnote"
        anchors.bottom: parent.bottom
        x: 10 * view.scaleFactor
        width: parent.width - 20 * view.scaleFactor
        visible: resultList.visible
        height: visible ? footnoteLabel.implicitHeight + 10 * view.scaleFactor : 0

        BexaLabel {
            id: footnoteLabel
            objectName: "footnoteLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            styleName: "text12HelveticaNormal"
            textFormat: Text.PlainText
            text: searchModel.isRepUser === 1 ? Texts.brochure_product_list_footer_rep
                                              : Texts.brochure_product_list_footer
        }
    }

    Component.onCompleted: {
        view.viewData = searchModel.prepareBrochure()
        searchInputBox.formItem.prompt = Texts.brochure_search_bar
        searchInputBox.formItem.txt.enter.connect(view.enterStep)
        searchInputBox.searchIconButton.clicked.connect(view.enterStep)
        controlsBuilt = true
        runPendingSearch()
    }
}
