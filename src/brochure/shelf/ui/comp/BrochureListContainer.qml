import QtQuick
import Bexa.Core
import Bexa.Contracts
import Bexa.Shell
import Bexa.Controls
import Bexa.Brochure.Shelf

// The brochure carousel: the row of covers and, beneath it, the selected brochure's title, its
// position and the campaign bar, with the download or delete, mail and social buttons above the
// bar. The landing form also owns the download options sheet and its backdrop, laid over the
// whole app, and the share choice sheet above them; the demo form has only the covers, the
// title and the position.
Item {
    id: carousel
    objectName: "brochureListContainer"

    property bool isDemoBrochureList: false
    property int isRepresentative: 0
    property int supportBrochureShare: 0
    property string languageCode: ""
    property string marketCode: ""
    property string urlWebBrochure: ""
    property string vanityName: ""
    property int supportEStoreShare: 0
    property string eStoreURL: ""
    property int showVKShare: 0
    property int enableAllBrochureDownload: 0
    property int setIndex: 0
    property var dataProvider: null
    property int totalNoOfBrochures: 0
    readonly property alias campaignList: list
    readonly property alias campaignBar: bar
    readonly property alias campaignLabel: campaignLabel
    readonly property alias positionLabel: positionLabel
    readonly property alias titleLabel: titleLabel
    readonly property alias downloadButton: downloadButton
    readonly property alias deleteButton: deleteButton
    readonly property alias mailButton: mailButton
    readonly property alias socialButton: socialButton
    readonly property alias downloadOptions: sheet
    readonly property alias backdrop: backdrop
    readonly property alias shareChoice: shareSheet
    readonly property real scaleFactor: StyleSheet.scaleFactor
    readonly property real barHeight: isDemoBrochureList ? 0 : height / 10

    // The five choice flags of one opening of the sheet.
    property bool chooseFull: false
    property bool chooseMini: false
    property bool chooseAll: false
    property bool chooseViewMini: false
    property bool chooseBrowse: false
    property bool destroyed: false

    function t(key) {
        return pm.text(key)
    }

    onDataProviderChanged: {
        if (dataProvider === null || dataProvider === undefined)
            return
        totalNoOfBrochures = dataProvider.length
        list.dataProvider = dataProvider.slice()
    }

    function updateIndex() {
        if (list.dataProvider.length === 0)
            return
        list.scrollTo(setIndex)
        list.animateList(setIndex)
        list.select(setIndex)
    }

    function updateListRenderer(index, brochure) {
        const row = list.rowAt(index)
        if (!row)
            return
        list.refreshRow(index, brochure)
        row.displayDownloadOption()
        if (brochure.isDownloadingFull > 0 || brochure.isDownloadingMini > 0) {
            row.showProgressBar()
            if (brochure.isDownloading > 0)
                row.setProgressInfo(brochure, brochure.isDownloadingFull > 0)
        }
    }

    function disposeProgressBar(index, brochure) {
        const row = list.rowAt(index)
        if (row)
            row.disposeProgressComponent()
    }

    function updateProgressBar(index, brochure, full) {
        const row = list.rowAt(index)
        if (row)
            row.setProgressInfo(brochure, full)
    }

    // Gives a row its brochure again (after a delete): the cover and the mark follow it.
    function refreshRow(index, brochure) {
        list.refreshRow(index, brochure)
    }

    function visibilityDownloadRemoveButton(brochure) {
        const downloaded = brochure.isDownloadedFull !== 0
        deleteButton.visible = !isDemoBrochureList && downloaded
        downloadButton.visible = !isDemoBrochureList && !downloaded
    }

    // The carousel's end of life, before the item itself goes.
    function dispose() {
        destroyed = true
        sheet.destroy()
        sheet.visible = false
        backdrop.visible = false
        shareSlide.stop()
        shareSheet.visible = false
        sheet.parent = carousel
        backdrop.parent = carousel
        shareSheet.parent = carousel
        list.dataProvider = []
    }

    function onSelectionChange() {
        const brochure = list.selectedItem
        if (list.dataProvider.length === 0 || list.selectedIndex < 0 || !brochure)
            return
        if (!isDemoBrochureList) {
            bar.color = CarouselRules.barColor(brochure.brochureState)
            arrow.styleName = CarouselRules.arrowStyle(brochure.brochureState)
            campaignLabel.text = CarouselRules.campaignLabel(brochure.brochureState,
                brochure.campaignNumber, t("brochures_footer"), t("brochure_label_past"),
                t("brochure_label_future"))
        }
        positionLabel.text = CarouselRules.positionText(list.selectedIndex,
                                                        t("brochures_footer_subtext"),
                                                        totalNoOfBrochures)
        titleLabel.text = brochure.title
        if (!isDemoBrochureList)
            visibilityDownloadRemoveButton(brochure)
        if (supportBrochureShare !== 0 && !isDemoBrochureList) {
            mailButton.visible = true
            socialButton.visible = true
        }
    }

    // ---- The download options sheet.

    function openDownloadOptions(brochure) {
        if (brochure.spreadsLoaded === false) {
            ComponentEvents.raise(carousel, BrochureEvents.LOAD_BROCHURE_DATA, brochure)
            return
        }
        if (brochure.isDownloadedFull !== 0 || isDemoBrochureList) {
            ComponentEvents.raise(carousel, BrochureEvents.VIEW_BROCHURE)
            return
        }
        list.scrollTo(list.selectedIndex)
        onSelectionChange()
        sheet.fullSize = MarketDigits.size(brochure.downloadSizeFull)
        sheet.miniSize = MarketDigits.size(brochure.downloadSizeMini)
        const all = enableAllBrochureDownload === 1 && list.dataProvider.length > 1
                    && DownloadOptionsRules.showsAllBrochuresRow(1, currentBrochures())
        sheet.downloadAllBrochureGroup.visible = all
        sheet.fourthSeparator.visible = all
        if (all) {
            const brochures = currentBrochures()
            sheet.allBrochurefullDownloadText = DownloadOptionsRules.allBrochuresLabel(
                t("download_button_all_brochure"), DownloadOptionsRules.remainingCount(brochures))
            sheet.downloadAllfullSize = DownloadOptionsRules.totalSizeText(brochures)
        }
        sheet.downloadText = t("download_header")
        sheet.fullDownloadText = t("download_button_full")
        sheet.browseOnlineText = t("download_button_progressive")
        sheet.setMiniDownloadText(t("download_button_mini"))
        const mini = DownloadOptionsRules.showsMiniRow(brochure.downloadSizeMini)
        sheet.miniDownloadGroup.visible = mini
        sheet.secondSeparator.visible = mini
        miniViews = brochure.isDownloadedMini > 0
        if (miniViews)
            sheet.setViewText(t("download_brochures_view"))
        backdrop.visible = true
        sheet.visible = true
        slideUpDelay.start()
    }

    // The mini row views the stored mini brochure instead of downloading it.
    property bool miniViews: false

    function currentBrochures() {
        const brochures = []
        for (let i = 0; i < list.dataProvider.length; ++i) {
            const row = list.rowAt(i)
            brochures.push(row ? row.brochure : list.dataProvider[i])
        }
        return brochures
    }

    function choose(full, mini, all, viewMini) {
        chooseBrowse = false
        chooseFull = full
        chooseMini = mini
        chooseAll = all
        chooseViewMini = viewMini
        closeSheet()
    }

    function chooseBrowseOnline() {
        chooseBrowse = true
        closeSheet()
        ComponentEvents.raise(carousel, BrochureEvents.VIEW_BROCHURE, {progressiveDownload: true},
                              {isMini: true})
    }

    function closeSheet() {
        slideUpDelay.stop()
        slideUp.stop()
        backdrop.visible = false
        slideDown.start()
    }

    function afterSlideDown() {
        if (chooseFull && chooseAll) {
            for (let i = 0; i < list.dataProvider.length; ++i) {
                const row = list.rowAt(i)
                if (row && row.brochure.isDownloadedFull === 0)
                    row.showProgressBar()
            }
        } else if (chooseFull || chooseMini) {
            const row = list.rowAt(list.selectedIndex)
            if (row)
                row.showProgressBar()
        }
        if (chooseFull || chooseMini || chooseViewMini)
            eventDelay.start()
    }

    function raiseChoice() {
        if (chooseFull) {
            ComponentEvents.raise(carousel, BrochureEvents.DOWNLOAD_BROCHURE_FULL,
                                  chooseAll ? {isDownloadAllFullBrochure: true}
                                            : list.selectedIndex)
        } else if (chooseMini) {
            ComponentEvents.raise(carousel, BrochureEvents.DOWNLOAD_BROCHURE_MINI,
                                  list.selectedIndex)
        } else if (chooseViewMini) {
            ComponentEvents.raise(carousel, BrochureEvents.VIEW_BROCHURE, undefined,
                                  {isMini: true})
            chooseViewMini = false
        }
        chooseFull = false
        chooseMini = false
        chooseAll = false
    }

    // ---- The share choice sheet.

    function onSocialTapped() {
        if (supportEStoreShare !== 0)
            openShareChoice()
        else
            pm.shareOnSocialNetwork(carousel, list.selectedItem)
    }

    function openShareChoice() {
        backdrop.visible = true
        shareSheet.visible = true
        shareSlide.slideTo(shareSheet.height - shareSheet.contentHolder.height, false)
    }

    // The shares start with the slide, so a vanity alert shows over the closing sheet.
    function closeShareChoice() {
        shareSlide.slideTo(shareSheet.height, true)
    }

    // The model is wired once the carousel is complete, so the texts are read from then on.
    Component.onCompleted: {
        shareSheet.shareMyEStore.label = t("shb_options_brochure_estore")
        shareSheet.shareBrochure.label = t("shb_options_brochure")
        list.txtOf = t("brochures_footer_subtext")
        list.txtDownloading = t("download_progress_bar")
        list.txtWaiting = t("download_brochures_progress")
        list.txtView = t("download_brochures_view")
        list.txtCancel = t("global_button_cancel")
        if (!isDemoBrochureList) {
            OverlayPlacement.place(backdrop)
            OverlayPlacement.place(sheet)
            OverlayPlacement.place(shareSheet)
        }
        updateIndex()
    }

    BrochureCarouselPM {
        id: pm
        urlWebBrochure: carousel.urlWebBrochure
        languageCode: carousel.languageCode
        marketCode: carousel.marketCode
        vanityName: carousel.vanityName
        isRepresentative: carousel.isRepresentative !== 0
        eStoreURL: carousel.eStoreURL
    }

    BrochureList {
        id: list
        width: carousel.width
        height: carousel.height - labels.height - carousel.barHeight
                - (carousel.isDemoBrochureList ? 0 : buttons.height)
        onChange: carousel.onSelectionChange()
        onSwipeEnded: {
            if (carousel.destroyed || dataProvider.length === 0)
                return
            const shown = itemAfterSwipe()
            animateList(shown)
            scrollTo(shown)
            select(shown)
        }
    }

    ComponentListener {
        target: list
        event: BrochureEvents.SHOW_DOWNLOAD_OPTIONS
        enabled: !carousel.destroyed
        onReceived: (data) => carousel.openDownloadOptions(data)
    }

    BusListener {
        event: BrochureEvents.SHOW_COVER_IMAGE
        onReceived: (data) => {
            if (carousel.destroyed)
                return
            const row = list.rowAt(data.index)
            if (!row)
                return
            row.removeIconLoading()
            list.refreshRow(data.index, data.currentBrochure)
        }
    }

    Column {
        id: labels
        y: list.height + (carousel.isDemoBrochureList ? 0 : buttons.height)
        // A margin, not a padding, so that right to left it stands off the right edge.
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: carousel.isDemoBrochureList ? 0 : 15 * carousel.scaleFactor

        BexaLabel {
            id: titleLabel
            objectName: "titleLabel"
            width: parent.width
            horizontalAlignment: carousel.isDemoBrochureList ? Text.AlignHCenter : Text.AlignLeft
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
        }

        BexaLabel {
            id: positionLabel
            objectName: "positionLabel"
            width: parent.width
            horizontalAlignment: carousel.isDemoBrochureList ? Text.AlignHCenter : Text.AlignLeft
            textFormat: Text.PlainText
        }
    }

    Row {
        id: buttons
        objectName: "carouselButtons"
        visible: !carousel.isDemoBrochureList
        y: list.height
        height: 44 * carousel.scaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 15 * carousel.scaleFactor
        layoutDirection: Qt.RightToLeft
        spacing: 50 * carousel.scaleFactor

        Item {
            width: 44 * carousel.scaleFactor
            height: parent.height
            IconButton {
                id: deleteButton
                objectName: "deleteButton"
                anchors.fill: parent
                visible: false
                styleName: "iconBrochureRemoveButton"
                onClicked: pm.confirmDelete(carousel, list.selectedItem,
                                            carousel.isRepresentative !== 0)
            }
            IconButton {
                id: downloadButton
                objectName: "downloadButton"
                anchors.fill: parent
                visible: false
                styleName: "iconBrochureDownloadButton"
                onClicked: {
                    const row = list.rowAt(list.selectedIndex)
                    if (row)
                        row.displayDownloadOption()
                }
            }
        }
        IconButton {
            id: mailButton
            objectName: "mailButton"
            width: 44 * carousel.scaleFactor
            height: parent.height
            visible: false
            styleName: "iconBrochureMessageButton"
            onClicked: pm.shareByMail(carousel, list.selectedItem)
        }
        IconButton {
            id: socialButton
            objectName: "socialButton"
            width: 44 * carousel.scaleFactor
            height: parent.height
            visible: false
            styleName: carousel.showVKShare === 1 ? "iconBrochureVKButton"
                                                  : "iconBrochureFacebookButton"
            onClicked: carousel.onSocialTapped()
        }
    }

    Rectangle {
        id: bar
        objectName: "campaignBar"
        visible: !carousel.isDemoBrochureList
        width: carousel.width
        height: carousel.barHeight
        anchors.bottom: parent.bottom
        color: CarouselRules.barColor(0)

        StyleableBitmapImage {
            id: arrow
            objectName: "campaignArrow"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
        }

        BexaLabel {
            id: campaignLabel
            objectName: "campaignLabel"
            anchors.centerIn: parent
            color: "white"
            textFormat: Text.PlainText
        }
    }

    SheetBackdrop {
        id: backdrop
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        onTapped: {
            if (shareSheet.visible) {
                carousel.closeShareChoice()
                return
            }
            carousel.chooseFull = false
            carousel.chooseMini = false
            carousel.chooseAll = false
            carousel.chooseViewMini = false
            carousel.chooseBrowse = false
            carousel.closeSheet()
        }
    }

    DownloadOptions {
        id: sheet
        visible: false
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0

    }

    ShareChoiceSheet {
        id: shareSheet
        visible: false
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
    }

    Connections {
        target: shareSheet.shareMyEStore
        function onClicked() {
            carousel.closeShareChoice()
            pm.shareShop(carousel)
        }
    }
    Connections {
        target: shareSheet.shareBrochure
        function onClicked() {
            carousel.closeShareChoice()
            pm.shareOnSocialNetwork(carousel, list.selectedItem)
        }
    }
    Connections {
        target: shareSheet.cancelBtn
        function onClicked() { carousel.closeShareChoice() }
    }

    Tween {
        id: shareSlide
        property bool hidesAtEnd: false
        target: shareSheet.contentHolder
        property: "y"
        duration: 500

        function slideTo(y, hides) {
            stop()
            hidesAtEnd = hides
            to = y
            start()
        }

        onFinished: {
            if (!hidesAtEnd)
                return
            shareSheet.visible = false
            backdrop.visible = false
        }
    }

    Connections {
        target: sheet ? sheet.fullDownloadGroup : null
        function onTapped() { carousel.choose(true, false, false, false) }
    }
    Connections {
        target: sheet ? sheet.downloadAllBrochureGroup : null
        function onTapped() { carousel.choose(true, false, true, false) }
    }
    Connections {
        target: sheet ? sheet.miniDownloadGroup : null
        function onTapped() {
            if (carousel.miniViews)
                carousel.choose(false, false, false, true)
            else
                carousel.choose(false, true, false, false)
        }
    }
    Connections {
        target: sheet ? sheet.browseOnlineGroup : null
        function onTapped() { carousel.chooseBrowseOnline() }
    }

    SchedulerDelay {
        id: slideUpDelay
        interval: 200
        onTriggered: slideUp.start()
    }

    Tween {
        id: slideUp
        target: sheet ? sheet.contentHolder : null
        property: "y"
        to: sheet ? sheet.height - sheet.contentHolder.height : 0
        duration: 300
    }

    Tween {
        id: slideDown
        target: sheet ? sheet.contentHolder : null
        property: "y"
        to: sheet ? sheet.height : 0
        duration: 300
        onFinished: carousel.afterSlideDown()
    }

    SchedulerDelay {
        id: eventDelay
        interval: 50
        onTriggered: carousel.raiseChoice()
    }
}
