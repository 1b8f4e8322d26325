/*
 * Listens on the application bus and turns what it hears into jobs for the download queue, writes
 * to the viewed brochure's pages, or events for the screen. A spread image makes a round trip: a
 * request becomes a job in queueSpread, and the finished download returns through
 * onSpreadDownloadComplete, which stores the local paths and raises SHOW_SPREAD_IMAGE. Progress
 * and customer changes go out on the private dispatcher instead. An offer submission raises the
 * busy loader, and the merge's success or failure event takes it down. wire has to run before the
 * models are used, as until then their pointers are null.
 */
#include "BrochureViewerPM.h"

#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/model/IBrochureShelf.h"
#include "brochure/catalogue/model/ISpreadDownloadManager.h"
#include "brochure/catalogue/model/IViewedBrochure.h"
#include "brochure/catalogue/model/vo/BrochureModelEventVO.h"
#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "brochure/catalogue/model/vo/SpreadDMVO.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/records/Records.h"
#include "customers/model/ICustomerDetailsModel.h"
#include "offers/model/IOfferMerge.h"
#include "order/model/model/IDemoItemCount.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/CustomerViewEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/OffersModelEvent.h"
#include "shell/events/ViewEvent.h"

#include <memory>

namespace {
using SpreadHandle = std::shared_ptr<SpreadVO>;

const QString SPREAD = QStringLiteral("spread");
// The key serves both ways: queueSpread reads the screen's handle under it and SHOW_SPREAD_IMAGE
// returns the handle under it. The answer's spread travels under "spreadVO", not under SPREAD.
const QString ITEM = QStringLiteral("item");

// The spread of a request: a record, or a map of its fields; none for anything else.
std::optional<SpreadVO> spreadOf(const QVariant& value)
{
    // The type is compared exactly, without conversion, so a shared handle to a spread matches
    // neither branch and gives nullopt.
    if (value.metaType() == QMetaType::fromType<SpreadVO>())
        return value.value<SpreadVO>();
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return Records::fromMap<SpreadVO>(value.toMap());
    return std::nullopt;
}

// The qty of the first item of the answer's order; 0 when any part of the path is missing.
double firstItemQuantity(const QVariantMap& data)
{
    // A missing key yields an empty map or list at each step, so the chain needs no checks until
    // first(), which must not be called on an empty list. With items of qty 2 and 5 the result is
    // 2, not 7.
    const QVariantMap order = data.value(QStringLiteral("evt")).toMap().value("order").toMap();
    const QVariantList items = order.value(QStringLiteral("items")).toList();
    if (items.isEmpty())
        return 0;
    return items.first().toMap().value(QStringLiteral("qty")).toDouble();
}
} // namespace

void BrochureViewerPM::wire(Context& context)
{
    // The models are borrowed, not owned. The methods below test for a missing one before using
    // it, and code added here should do the same.
    m_appConfig = context.get<AppConfigModel>();
    m_language = context.get<LanguageModel>();
    m_network = context.get<NetworkManager>();
    m_brochures = context.get<IViewedBrochure>();
    m_shelf = context.get<IBrochureShelf>();
    m_spreads = context.get<ISpreadDownloadManager>();
    m_customers = context.get<ICustomerDetailsModel>();
    m_offers = context.get<IOfferMerge>();
    m_demoItems = context.get<IDemoItemCount>();
}

void BrochureViewerPM::subscribe(EventBus& bus)
{
    bus.on(BrochureEvents::DOWNLOAD_SPREAD_IMAGE, this, &BrochureViewerPM::onDownloadImage);
    bus.on(SpreadDownloadEvent::DOWNLOAD_COMPLETE, this,
           &BrochureViewerPM::onSpreadDownloadComplete);
    // Mini and full progress share one handler, which tells brochures apart by brochureID and not
    // by event type.
    bus.on(BrochureModelEvents::BROCHURE_MINI_PROGRESS, this,
           &BrochureViewerPM::onBrochureProgress);
    bus.on(BrochureModelEvents::BROCHURE_FULL_PROGRESS, this,
           &BrochureViewerPM::onBrochureProgress);
    bus.on(CustomerViewEvent::SELECTED_ITEM_FOR_BROCHURE, this,
           &BrochureViewerPM::onCustomerSelect);
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS, this,
           &BrochureViewerPM::onDemoBrochureItemsAddSuccess);
    bus.on(OffersModelEvent::MERGE_REP_OFFERS_FAILURE, this,
           &BrochureViewerPM::onDemoBrochureItemsAddFail);
}

// ---- Operations of the screen ----------------------------------------------------------------

void BrochureViewerPM::showSearch()
{
    bus()->raise(GlobalEvents::SHOW_SEARCH);
}

void BrochureViewerPM::showLegalNotice()
{
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    const QString notice = brochure ? brochure->legalNotice : QString();
    bus()->raise(AppEvent::OPEN_LEGAL_NOTICE, QVariantMap{{QStringLiteral("message"), notice}});
}

// The model's own request marks the brochure, queues it and starts the queue unless a page or
// cover download runs, in which case the entry waits its turn.
void BrochureViewerPM::initiateFullDownload()
{
    // Once this is set, onBrochureProgress passes no more progress to the screen. It is set before
    // the checks below, so it holds even when no request is queued.
    isDownloadinFullFromMini = true;
    Q_EMIT isDownloadinFullFromMiniChanged();
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    if (!brochure || !m_shelf)
        return;
    // m_brochures needs no check of its own here: a brochure that isn't null can only have come
    // from it.
    m_shelf->addDownloadRequest(brochure, m_brochures->viewedBrochureIndex(), true);
}

void BrochureViewerPM::submitOffer(const QList<OfferWishlistItemVO>& lines)
{
    // A missing network model counts as being offline: the alert appears and nothing is submitted.
    if (!m_network || !m_network->hasNetworkConnection()) {
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")),
                                text(QStringLiteral("global_button_ok")));
        return;
    }
    LoadingManager::showBusyLoader();
    if (m_offers)
        m_offers->submitRepOffers(lines, MERGE_TAG);
}

void BrochureViewerPM::submitOfferRecords(const QVariantList& lines)
{
    QList<OfferWishlistItemVO> items;
    for (const QVariant& line : lines)
        items.append(Records::fromMap<OfferWishlistItemVO>(line.toMap()));
    submitOffer(items);
}

QString BrochureViewerPM::allowSearch() const
{
    const AppConfigVO* settings = m_appConfig ? m_appConfig->settings() : nullptr;
    return settings ? settings->allowSearch : QString();
}

bool BrochureViewerPM::isFindRepViewFromMenu() const
{
    return m_appConfig && m_appConfig->isFindRepViewFromMenu;
}

void BrochureViewerPM::setIsFindRepViewFromMenu(bool fromMenu)
{
    // The value lives in the shared AppConfigModel, so the signal reports only changes made
    // through this setter. Returning early on an equal value keeps bindings from being notified
    // for nothing.
    if (!m_appConfig || m_appConfig->isFindRepViewFromMenu == fromMenu)
        return;
    m_appConfig->isFindRepViewFromMenu = fromMenu;
    Q_EMIT isFindRepViewFromMenuChanged();
}

// ---- Spread images ---------------------------------------------------------------------------

void BrochureViewerPM::onDownloadImage(const Event& event)
{
    queueSpread(event.data().toMap());
}

void BrochureViewerPM::queueSpread(const QVariantMap& request)
{
    // The spread is checked before the queue, so a request that fails on both counts reports code
    // 1, not 2.
    const std::optional<SpreadVO> spread = spreadOf(request.value(SPREAD));
    if (!spread) {
        raiseError(QStringLiteral("The request names no spread"), 1);
        return;
    }
    if (!m_spreads) {
        raiseError(QStringLiteral("No spread download queue"), 2);
        return;
    }
    SpreadDMVO job;
    job.brochureID = spread->brochureID;
    job.spread = *spread;
    job.imageSize = AppConstants::IMAGE_SIZE_MEDIUM;
    job.smallImageSize = AppConstants::IMAGE_SIZE_SMALL;
    // A missing item, or one of another type, converts to a null handle. The job then goes out
    // without itemData and the answer carries no item.
    const auto item = request.value(ITEM).value<SpreadHandle>();
    if (item)
        job.itemData = QVariant::fromValue(item);
    // startDownload takes no argument, so the job has to be handed over first.
    m_spreads->setSpreadDMVO(QVariant::fromValue(job));
    m_spreads->startDownload();
}

void BrochureViewerPM::onSpreadDownloadComplete(const Event& event)
{
    const DownloadProgressVO result = SpreadDownloadEvent(event).downloadProgressVO();
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    if (!brochure || result.brochureID != brochure->brochureID)
        return;
    // The model checks the index against its own record, which a reload may have replaced by
    // one of another length: the record written here must hold the index too.
    const int index = result.pageVO.pageIndex;
    // recordsSpreadResult comes first in the condition, so the model records the result even if
    // the index then fails here. For a record of 10 pages, indexes 0 to 9 pass.
    if (!m_brochures->recordsSpreadResult(result) || index < 0 ||
        index >= brochure->pagesCollection.size())
        return;
    // This has to be a reference: the paths are written into the brochure's own page, not into a
    // copy.
    SpreadVO& page = brochure->pagesCollection[index];
    // The small image is judged separately, so its path is kept even when the medium image failed
    // and the method stops below without raising an event.
    if (result.isSmallImageSuccess)
        page.smallImagePathLocal = result.smallImageLocalPath;
    if (!result.isSuccess)
        return;
    page.mediumImagePathLocal = result.imageLocalPath;
    // fromValue copies the page, so it must come after both path assignments for listeners to
    // receive the new paths.
    QVariantMap data{{QStringLiteral("spreadVO"), QVariant::fromValue(page)}};
    const auto item = result.itemData.value<SpreadHandle>();
    if (item)
        data.insert(ITEM, QVariant::fromValue(item));
    bus()->raise(BrochureEvents::SHOW_SPREAD_IMAGE, data);
}

// ---- Progress, customer, merge ---------------------------------------------------------------

void BrochureViewerPM::onBrochureProgress(const Event& event)
{
    if (isDownloadinFullFromMini)
        return;
    const auto progress = event.data().value<BrochureModelEventVO>();
    const auto brochure = m_brochures ? m_brochures->viewedBrochure() : nullptr;
    if (!brochure || progress.currentBrochure.brochureID != brochure->brochureID)
        return;
    // The event's data is forwarded unchanged; the decoded copy above serves only to compare
    // brochure IDs.
    m_dispatcher.raise(ViewEvent::UPDATE_DATA_TO_BROCHURE, event.data());
}

void BrochureViewerPM::onCustomerSelect()
{
    // The customer is read from the model, not from the event. Without a model the screen still
    // gets the event, with an invalid QVariant.
    const QVariant customer = m_customers ? m_customers->selectedCustomer() : QVariant();
    m_dispatcher.raise(ViewEvent::UPDATE_CUSTOMER_DATA_TO_BROCHURE, customer);
}

void BrochureViewerPM::onDemoBrochureItemsAddSuccess(const Event& event)
{
    // The loader is hidden before the demo check because submitOffer shows it whatever the mode.
    LoadingManager::hideBusyLoader();
    if (!isDemoBrochure || !m_demoItems)
        return;
    // The count grows by the quantity ordered, not by one per merge: a first item with qty 3 adds
    // 3.
    m_demoItems->addDemoItems(firstItemQuantity(event.data().toMap()));
}

void BrochureViewerPM::onDemoBrochureItemsAddFail()
{
    LoadingManager::hideBusyLoader();
}

void BrochureViewerPM::raiseError(const QString& desc, int code)
{
    // The code is sent as text, so 2 arrives as "2". functionName is fixed, so a new caller
    // outside the download request would be reported under the wrong name.
    bus()->dispatch(AppErrorEvent(AppErrorEvent::ON_RESULT_ERROR,
                                  QVariantMap{{QStringLiteral("functionName"), "onDownloadImage"},
                                              {QStringLiteral("className"), CLASS_NAME},
                                              {QStringLiteral("desc"), desc},
                                              {QStringLiteral("errCode"), QString::number(code)}}));
}

QString BrochureViewerPM::text(const QString& key) const
{
    // Without a language model the key itself is shown, for example "global_button_ok" on the
    // alert's button.
    return m_language ? m_language->languageResourceVO().text(key) : key;
}
