/*
 * Drives the demo items step in two forms: a list of demo offers and a carousel of demo brochures.
 * activate() and activateBrochures() are their entry points; each shows what is already loaded or
 * starts a load whose bus events fill the list later. m_offersList tells the forms apart, and the
 * brochure handlers return early when it is set. The busy overlay opened for a load is closed by
 * the handler of its result, so a new way for a load to end must close it as well. Leaving the
 * step goes through the continue and back methods, which push the next view or pop this one.
 */
#include "DemoItemsPresentationModel.h"

#include "addons/events/DemoItemsViewEvents.h"
#include "brochure/catalogue/model/IBrochureShelf.h"
#include "brochure/catalogue/model/IDemoBrochures.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/records/Records.h"
#include "core/storage/AppStorage.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "DemoItemsStep.h"
#include "offers/model/IOfferLists.h"
#include "order/model/model/IDemoItemCount.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/OffersModelEvent.h"

#include <QUrl>

#include <cmath>

namespace {
const QString SECTION_DEMO = QStringLiteral("10");
const QString CLASS_DEMO = QStringLiteral("TS_DEMO");

QVariantMap asMap(const QVariant& value)
{
    // A record type is turned into a map by Records; when that gives nothing, the value is read as
    // a plain map instead.
    const QVariantMap record = Records::toMap(value);
    return record.isEmpty() ? value.toMap() : record;
}

// The carousel reads every flag, and a converted record leaves out those at 0; it shows the
// stored cover, and a row with a stored cover opens its brochure without fetching the cover.
QVariantMap carouselRecord(const BrochureVO& brochure)
{
    QVariantMap record = Utils::convertVoToObject(QVariant::fromValue(brochure));
    // These are the flags filled in with 0 when missing; values that the conversion did deliver
    // are kept.
    for (const char* name : {"isDownloadedFull", "isDownloadedMini", "isDownloading",
                             "spreadLoaded", "totalSpread", "brochureIndex"}) {
        const QString key = QString::fromLatin1(name);
        if (!record.contains(key))
            record.insert(key, 0);
    }
    record.insert(QStringLiteral("coverImagePath"), brochure.coverPage.mediumImagePathLocal);
    // Worked out from the pages held, under a key of its own: the spreadLoaded flag filled in
    // above is a different entry.
    record.insert(QStringLiteral("spreadsLoaded"), !brochure.pagesCollection.isEmpty());
    // The address is resolved to a path and then to a file URL that can be used as an image
    // source. An address without a path gives an empty source, not a URL to nowhere.
    const QString path = AppStorage::pathOfAddress(brochure.coverPage.mediumImagePathLocal);
    record.insert(QStringLiteral("coverSource"),
                  path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString());
    return record;
}
} // namespace

void DemoItemsPresentationModel::wire(Context& context)
{
    AddOnStepPM::wire(context);
    m_lists = context.get<IOfferLists>();
    m_demoCount = context.get<IDemoItemCount>();
    m_shelf = context.get<IBrochureShelf>();
    m_demoBrochures = context.get<IDemoBrochures>();
}

void DemoItemsPresentationModel::subscribe(EventBus& bus)
{
    // Promotions are fetched first and segmented offers only where the ordering settings ask for
    // them. A failure of either ends in the same empty state.
    bus.on(OffersModelEvent::GET_PROMOTIONS_SUCCESS, this,
           &DemoItemsPresentationModel::onPromotionsLoaded);
    bus.on(OffersModelEvent::GET_PROMOTIONS_FAILURE, this,
           &DemoItemsPresentationModel::showDemoItemsListFailure);
    bus.on(OffersModelEvent::GET_SEGMENTED_OFFERS_SUCCESS, this,
           &DemoItemsPresentationModel::showDemoItemsList);
    bus.on(OffersModelEvent::GET_SEGMENTED_OFFERS_FAILURE, this,
           &DemoItemsPresentationModel::showDemoItemsListFailure);
    // Both quantity events end in one handler, which leaves it to DemoItemsStep to decide what is
    // kept.
    bus.on(DemoItemsViewEvents::QUANTITY_CHANGE, this,
           &DemoItemsPresentationModel::onQuantityReported);
    bus.on(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE, this,
           &DemoItemsPresentationModel::onQuantityReported);
    bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, this,
           &DemoItemsPresentationModel::onBrochureListLoad);
    bus.on(BrochureModelEvents::BROCHURE_DATA_LOADED, this,
           &DemoItemsPresentationModel::onBrochureDataLoaded);
    bus.on(BrochureModelEvents::NO_NETWORK_MESSAGE, this, &DemoItemsPresentationModel::onNoNetwork);
}

void DemoItemsPresentationModel::configure(const QVariantMap& navigation)
{
    AddOnStepPM::configure(navigation);
    // Makes the continue button work again when the step is configured anew.
    m_continued = false;
}

QString DemoItemsPresentationModel::stepCounterText() const
{
    return stepCounter(DemoItemsStep::stepNumber(ordering().ordFlowOffersShowBrochurePacks));
}

QVariantMap DemoItemsPresentationModel::campaign() const
{
    // No selected order gives an empty map, which readDemoOffers() takes as "show nothing" and not
    // as "no filter".
    const std::optional<RepPendingOrderVO> order = selectedOrder();
    if (!order)
        return {};
    return {{QStringLiteral("selectedCmpgnYrNr"), order->cmpgnYrNr},
            {QStringLiteral("selectedCmpgnNr"), order->cmpgnNr}};
}

// ---- Demo offers list -------------------------------------------------------------------------

void DemoItemsPresentationModel::activate()
{
    // Set before anything is loaded, because the brochure handlers check it to stay out of the
    // offers form.
    m_offersList = true;
    // Until the offers are marked as loaded, each activation fetches them; afterwards the rows are
    // read from the lists already held.
    if (!m_appConfig || !m_appConfig->isOffersLoaded) {
        getDemoItemsDetails();
        return;
    }
    readDemoOffers();
    if (m_outsideFlow) {
        m_pageName = QStringLiteral("Orders:Summary:AddDemoItems");
        emit pageNameChanged();
    }
}

void DemoItemsPresentationModel::getDemoItemsDetails()
{
    // Offline the list is filled from the offers already held, and only then is the missing
    // connection reported. The first call also clears m_loading, so a pull made offline does not
    // block the next one.
    if (!isOnline()) {
        showDemoItemsList();
        showNoConnection();
        return;
    }
    if (!m_lists)
        return;
    LoadingManager::showBusyLoader();
    // The overlay stays up until showDemoItemsList() or showDemoItemsListFailure() closes it.
    m_lists->getPromotions();
}

// Rows of the demo section and class in the order's campaign, each with its shown texts.
void DemoItemsPresentationModel::readDemoOffers()
{
    m_rows.clear();
    const QVariantMap filter = campaign();
    // Without a campaign the lists are not asked at all, so offers of other campaigns cannot slip
    // in.
    const QVariantList offers =
        m_lists && !filter.isEmpty()
            ? m_lists->getOfferData({SECTION_DEMO}, {CLASS_DEMO}, false, filter)
            : QVariantList();
    const QString label = text(QStringLiteral("brochure_label_campaign"));
    for (const QVariant& value : offers) {
        QVariantMap row = asMap(value);
        // The texts are added to the row's own map, so the row still has the fields that
        // detailFor() needs when it is handed back.
        row.insert(QStringLiteral("rowTitle"), DemoItemsStep::rowTitle(row, label));
        row.insert(QStringLiteral("priceText"), priceText(row.value(QStringLiteral("offrPrcAmt"))));
        m_rows.append(row);
    }
    // The two flags are set as opposites, so either the list or the empty state shows.
    m_listShown = !m_rows.isEmpty();
    m_emptyShown = m_rows.isEmpty();
    emit listChanged();
}

void DemoItemsPresentationModel::onPromotionsLoaded()
{
    // With segmentation on, the promotions are only half of the load: nothing is shown and the
    // overlay stays until the segmented offers have answered.
    if (ordering().supportOfferSegmentation == 1 && m_lists) {
        m_lists->getSegmentedOffers();
        return;
    }
    showDemoItemsList();
}

void DemoItemsPresentationModel::showDemoItemsList()
{
    // The flag is kept twice: activate() reads the one in the configuration model, and the
    // persisted one is written along with it.
    if (m_appConfig)
        m_appConfig->isOffersLoaded = true;
    PersistenceModel::setValue(IS_OFFERS_LOADED, true);
    readDemoOffers();
    // Lets outerScrolled() start the next refresh.
    m_loading = false;
    LoadingManager::hideBusyLoader();
    emit listChanged();
}

void DemoItemsPresentationModel::showDemoItemsListFailure()
{
    // The loaded flag is not touched here, so if it was still unset the next activation fetches
    // again.
    m_rows.clear();
    m_listShown = false;
    m_emptyShown = true;
    m_loading = false;
    m_pullProgress = 0;
    LoadingManager::hideBusyLoader();
    emit pullChanged();
    emit listChanged();
}

QString DemoItemsPresentationModel::detailFor(const QVariant& row) const
{
    switch (DemoItemsStep::detailFor(asMap(row))) {
    case DemoItemsStep::Detail::SingleItem:
        return QStringLiteral("single");
    case DemoItemsStep::Detail::Variations:
        return QStringLiteral("variations");
    case DemoItemsStep::Detail::None:
        break;
    }
    // An empty string tells the screen that the row opens no detail.
    return {};
}

void DemoItemsPresentationModel::onQuantityReported(const Event& event)
{
    // The new quantity depends on both the previous one and the reported value, so reports must be
    // handled in the order they arrive.
    m_quantity = DemoItemsStep::keptQuantity(m_quantity, event.data());
    emit quantityChanged();
}

QString DemoItemsPresentationModel::notificationShown()
{
    // Each call adds the current quantity to the count, so this must be called once per
    // notification and not merely to read the text.
    if (m_demoCount)
        m_demoCount->addDemoItems(m_quantity);
    // A quantity of 3 replaces the placeholder with 3, written in the market's digits.
    return text(QStringLiteral("osr_demo_items_added"))
        .replace(QStringLiteral("{diAdded}"), MarketDigits::of(QString::number(m_quantity)));
}

void DemoItemsPresentationModel::markVisited() const
{
    markEntry([](RepPendingOrderVO& entry) { entry.isDemoItmCheck = true; }, true);
}

void DemoItemsPresentationModel::continueTapped()
{
    if (m_continued)
        return;
    // Set before the push, so a quick second tap does not track again or push a second view.
    m_continued = true;
    markVisited();
    trackContinue(QStringLiteral("SEE ELIGIBLE OFFERS"));
    push(QStringLiteral("OffersView"), {{QStringLiteral("showSteps"), true},
                                        {QStringLiteral("navigationFromMenu"), false},
                                        {QStringLiteral("orderType"), m_orderType}});
}

void DemoItemsPresentationModel::backTapped()
{
    // The visit is marked before the view is popped, and the pop hands back a flag for the view
    // underneath.
    markVisited();
    pop({{QStringLiteral("bckFrmChkOut"), true}});
}

void DemoItemsPresentationModel::refresh()
{
    m_pullArmed = false;
    // Stays set until the list or the failure handler clears it, and meanwhile keeps
    // outerScrolled() from starting another refresh.
    m_loading = true;
    emit pullChanged();
    getDemoItemsDetails();
}

void DemoItemsPresentationModel::pullMoved(double v)
{
    // Half of PULL_RANGE gives 50 and the full range 100; a longer pull stays at 100. Any position
    // at or above 0 gives 0.
    m_pullProgress = v >= 0 ? 0 : std::min(100.0, std::abs(v) * 100 / PULL_RANGE);
    // At or above the top the disc is erased and an armed pull stays armed.
    if (v < PULL_TRIGGER)
        m_pullArmed = true;
    else if (v < 0)
        m_pullArmed = false;
    emit pullChanged();
}

void DemoItemsPresentationModel::pullReleased()
{
    m_pullProgress = 0;
    // refresh() disarms the pull and emits pullChanged() itself, which also announces the progress
    // reset above, so the method can return at once.
    if (m_pullArmed) {
        refresh();
        return;
    }
    emit pullChanged();
}

void DemoItemsPresentationModel::outerScrolled(double y)
{
    // Scroll positions keep coming while the view is held past the trigger; without the m_loading
    // check each of them would start a fetch.
    if (y < OUTER_PULL_TRIGGER && !m_loading)
        refresh();
}

// ---- Demo brochure list -----------------------------------------------------------------------

void DemoItemsPresentationModel::activateBrochures()
{
    if (m_outsideFlow) {
        m_pageName = QStringLiteral("Orders:Summary:AddDemoItems");
        emit pageNameChanged();
    }
    // On the first visit the shelf loads its list, and the screen goes on in onBrochureListLoad()
    // or onNoNetwork(). Without a shelf the brochures at hand are shown directly.
    if (m_shelf && !m_shelf->initialLoadComplete()) {
        LoadingManager::showBusyLoader(false, true);
        m_shelf->loadBrochureList();
        return;
    }
    showDemoBrochureList();
}

void DemoItemsPresentationModel::showDemoBrochureList()
{
    // Rebuilt in the order of the demo collection, because brochureTapped() uses the carousel's
    // index to look up the brochure in that collection.
    m_brochures.clear();
    if (m_demoBrochures) {
        for (const QSharedPointer<BrochureVO>& brochure :
             m_demoBrochures->getDemoBrochureCollection())
            m_brochures.append(carouselRecord(*brochure));
    }
    // Without a shelf -1 stands for "nothing stored"; startIndex() also gets the number of
    // brochures to choose the first position.
    const int stored = m_shelf ? m_shelf->shelfDefaultCampaignIndex() : -1;
    m_startIndex = DemoItemsStep::startIndex(stored, int(m_brochures.size()));
    m_brochuresShown = true;
    m_emptyShown = m_brochures.isEmpty();
    emit brochuresChanged();
    emit listChanged();
}

// The brochure model's results concern the brochure list form only; on the offers list they
// would close the offers' busy overlay and show the empty state over the offers.
void DemoItemsPresentationModel::onBrochureListLoad()
{
    if (m_offersList)
        return;
    LoadingManager::hideBusyLoader();
    showDemoBrochureList();
}

// Offline without stored brochures the list never comes: the overlay goes and the screen says so.
void DemoItemsPresentationModel::onNoNetwork()
{
    if (m_offersList)
        return;
    LoadingManager::hideBusyLoader();
    // Cleared so the carousel does not keep old entries next to the empty state. The overlay is
    // closed before the alert appears.
    m_brochures.clear();
    m_emptyShown = true;
    emit brochuresChanged();
    emit listChanged();
    AlertManager::showAlert(text(QStringLiteral("error_no_connection")),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
}

void DemoItemsPresentationModel::brochureTapped(int index)
{
    if (!m_demoBrochures || index < 0 || index >= int(m_brochures.size()))
        return;
    const QList<QSharedPointer<BrochureVO>> demos = m_demoBrochures->getDemoBrochureCollection();
    // The collection is read afresh and may have become shorter than the carousel since it was
    // built, so the index is checked against both.
    if (index >= int(demos.size()))
        return;
    const QSharedPointer<BrochureVO>& brochure = demos.at(index);
    // Pages already held mean there is nothing to fetch. Without a shelf nothing could be fetched,
    // and viewBrochure() then returns without opening anything.
    if (!brochure->pagesCollection.isEmpty() || !m_shelf) {
        viewBrochure(index);
        return;
    }
    // Noted before the request goes out, so that an answer raised during the call is already
    // recognised as this screen's own.
    m_pendingBrochure = index;
    LoadingManager::showBusyLoader();
    m_shelf->getBrochuresData(brochure, index, brochure->coverPage.mediumImagePathLocal,
                              brochure->coverPage.smallImagePathLocal, true);
}

// Only the data this screen asked for opens the viewer: the brochure model reports each cover it
// downloads the same way, and every one of those would otherwise push the viewer unasked.
void DemoItemsPresentationModel::onBrochureDataLoaded()
{
    if (m_offersList)
        return;
    LoadingManager::hideBusyLoader();
    if (m_pendingBrochure < 0)
        return;
    const int index = m_pendingBrochure;
    // Cleared before the viewer opens, so later reports find nothing pending and do not open it
    // again. The index is copied first for that reason.
    m_pendingBrochure = -1;
    viewBrochure(index);
}

void DemoItemsPresentationModel::viewBrochure(int index)
{
    const QList<QSharedPointer<BrochureVO>> demos =
        m_demoBrochures ? m_demoBrochures->getDemoBrochureCollection()
                        : QList<QSharedPointer<BrochureVO>>();
    // Checked once more because the collection may have changed while the pages were loading.
    if (index < 0 || index >= int(demos.size()) || !m_shelf)
        return;
    // The data pushed below does not name the brochure, so it has to be selected before the viewer
    // is opened.
    m_shelf->selectForViewing(demos.at(index), index, false);
    push(QStringLiteral("BrochureView"), {{QStringLiteral("showSteps"), m_showSteps},
                                          {QStringLiteral("reset"), true},
                                          {QStringLiteral("showLegalInfo"), false},
                                          {QStringLiteral("isProgressiveDownload"), true},
                                          {QStringLiteral("isDemoBrochureView"), true}});
}

void DemoItemsPresentationModel::brochureContinueTapped()
{
    trackContinue(QStringLiteral("SEE ELIGIBLE OFFERS"));
    // The same view and data as in continueTapped(); a change to what the offers view expects has
    // to be made in both places.
    push(QStringLiteral("OffersView"), {{QStringLiteral("showSteps"), true},
                                        {QStringLiteral("navigationFromMenu"), false},
                                        {QStringLiteral("orderType"), m_orderType}});
}

void DemoItemsPresentationModel::brochureBackTapped()
{
    // Marks the visit as backTapped() does, but pops without handing anything back.
    markVisited();
    pop();
}
