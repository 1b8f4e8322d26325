/*
 * Stands between the shelf, which holds the brochures and the download queue, and the landing
 * screen, which sees them as maps. Calls from the screen name a brochure by its row; brochureOf
 * turns that into the shelf's shared brochure, and the shelf is then asked to download, cancel,
 * select or save it. Results come back over the bus, where the handlers look the brochure up again
 * by id and emit a row signal with a fresh record. A download request is parked in m_waiting,
 * m_waitingIndex and m_allBrochures while the user is asked about it. Tracking and the settings
 * for the carousel are gathered here too.
 */
#include "BrochureListViewPM.h"

#include "brochure/catalogue/events/SpreadDownloadEvent.h"
#include "brochure/catalogue/model/ISpreadDownloadManager.h"
#include "brochure/catalogue/model/vo/BrochureModelEventVO.h"
#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "brochure/catalogue/model/vo/SpreadDMVO.h"
#include "brochure/viewer/events/BrochureEvents.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/storage/AppStorage.h"
#include "core/utils/AppUtils.h"
#include "core/utils/Utils.h"
#include "profile/events/SocialProfileModelEvent.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/BrochureModelEvents.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/ViewEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QFile>
#include <QUrl>

namespace {
const QString VIEWER = QStringLiteral("BrochureView");
const QString CONTINUE_LINK = QStringLiteral("DownloadBrochureConfirmation:Continue");
const QString CANCEL_LINK = QStringLiteral("DownloadBrochureConfirmation:Cancel");
const QString FULL = QStringLiteral("Full");
const QString MINI = QStringLiteral("Mini");

// The brochure a component event names: a record, or a map with its brochureID.
QString brochureIdOf(const QVariant& value)
{
    // The exact type test keeps a record from going through toMap. A value that is neither a
    // record nor a map gives an empty id, which the callers then fail to find on the shelf.
    if (value.metaType() == QMetaType::fromType<BrochureVO>())
        return value.value<BrochureVO>().brochureID;
    return value.toMap().value(QStringLiteral("brochureID")).toString();
}

QVariantMap recordOf(const BrochureVO& brochure)
{
    // The map is a snapshot: a later change to the brochure reaches a row through a new record
    // alone, which is why the handlers build one for each signal.
    QVariantMap record = Utils::convertVoToObject(QVariant::fromValue(brochure));
    // Zero flags and empty texts are left out of a converted record; rows read them all.
    for (const char* name :
         {"isDownloadedFull", "isDownloadedMini", "isDownloadingFull", "isDownloadingMini",
          "isDownloading", "isDownloadedCancelled", "spreadLoaded", "totalSpread",
          "totalMiniSpread", "brochureState", "isViewed", "brochureIndex",
          "fullBrochureDownloadSizeSmall", "fullBrochureDownloadSizeLarge"}) {
        // Just the missing keys are filled in, so a converted value such as isDownloadedFull 1 is
        // kept.
        const QString key = QString::fromLatin1(name);
        if (!record.contains(key))
            record.insert(key, 0);
    }
    for (const char* name : {"title", "downloadSizeFull", "downloadSizeMini", "brochureID"}) {
        const QString key = QString::fromLatin1(name);
        if (!record.contains(key))
            record.insert(key, QString());
    }
    record.insert(QStringLiteral("coverImagePath"), brochure.coverPage.mediumImagePathLocal);
    // Not to be confused with spreadLoaded: this one is a bool that tells whether the page data is
    // there, while spreadLoaded is a number that a reset puts back to 0.
    record.insert(QStringLiteral("spreadsLoaded"), !brochure.pagesCollection.isEmpty());
    // The stored address is resolved to a file path first. An address that yields no path gives an
    // empty coverSource, so the row gets no picture address.
    const QString path = AppStorage::pathOfAddress(brochure.coverPage.mediumImagePathLocal);
    record.insert(QStringLiteral("coverSource"),
                  path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString());
    return record;
}
} // namespace

void BrochureListViewPM::wire(Context& context)
{
    m_shelf = context.get<IBrochureShelf>();
    m_config = context.get<AppConfigModel>();
    m_network = context.get<NetworkManager>();
    m_spreads = context.get<ISpreadDownloadManager>();
    m_tracker = context.get<IPageLoadTracker>();
    m_language = context.get<LanguageModel>();
    m_views = context.get<GlobalViewManager>();
}

void BrochureListViewPM::subscribe(EventBus& bus)
{
    bus.on(BrochureModelEvents::BROCHURE_LOAD_COMPLETE, this, &BrochureListViewPM::onLoadComplete);
    bus.on(BrochureModelEvents::NO_NETWORK_MESSAGE, this, &BrochureListViewPM::onNoNetwork);
    bus.on(BrochureEvents::DOWNLOAD_COVER_IMAGE, this, &BrochureListViewPM::onDownloadCover);
    bus.on(SpreadDownloadEvent::DOWNLOAD_COMPLETE, this, &BrochureListViewPM::onCoverDownloaded);
    // A delete takes two steps over the bus: this event is passed on as REFRESH_BROCHURE_LIST, and
    // that handler emits deleteRequested. Despite its name, REFRESH_BROCHURE_LIST therefore asks
    // the screen for a delete; the event that emits refreshRequested is SHOW_BROCHURE_LIST.
    bus.on(BrochureEvents::DELETE_BROCHURE_IMAGE, this,
           [this] { this->bus()->raise(ViewEvent::REFRESH_BROCHURE_LIST); });
    bus.on(ViewEvent::SHOW_BROCHURE_LIST, this, [this] {
        LoadingManager::hideBusyLoader();
        Q_EMIT refreshRequested();
    });
    bus.on(ViewEvent::REFRESH_BROCHURE_LIST, this, [this] { Q_EMIT deleteRequested(); });
    bus.on(BrochureModelEvents::BROCHURE_FULL_PROGRESS, this,
           [this](const Event& event) { onProgress(event, true); });
    bus.on(BrochureModelEvents::BROCHURE_MINI_PROGRESS, this,
           [this](const Event& event) { onProgress(event, false); });
    bus.on(BrochureModelEvents::BROCHURE_CANCEL, this, &BrochureListViewPM::onCancel);
    bus.on(BrochureModelEvents::BROCHURE_DATA_LOADED, this, &BrochureListViewPM::onDataLoaded);
    // The vanity name can change when the profile is edited and when it first arrives, so both
    // events make the screen read it again.
    bus.on(SocialProfileModelEvent::SOCIAL_PROFILE_EDIT_SUCCESS, this,
           [this] { Q_EMIT vanityNameChanged(); });
    bus.on(SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED, this,
           [this] { Q_EMIT vanityNameChanged(); });
}

void BrochureListViewPM::tearDown()
{
    // This lets go of the brochure a question may still be open for; an answer that came after
    // this would find no waiting brochure, and continueDownload and raiseCancel would return.
    m_waiting.reset();
}

// ---- Download control ----------------------------------------------------------------------

void BrochureListViewPM::loadBrochuresData()
{
    if (m_shelf)
        m_shelf->loadBrochureList();
}

void BrochureListViewPM::initiateFullDownload(int index, bool allBrochures)
{
    const Brochure brochure = brochureOf(index);
    if (!brochure)
        return;
    // The request is stored before any check, because each outcome reads it: the immediate start,
    // the offline refusal and both answers to the question.
    m_waiting = brochure;
    m_waitingIndex = index;
    m_allBrochures = allBrochures;
    if (!isOnline()) {
        refuseOffline();
        return;
    }
    // Wi-Fi starts at once; any other connection has to be confirmed by the user first.
    if (isWifi()) {
        continueDownload();
        return;
    }
    // Modal: the question ends with one of its buttons, never with the request left hanging.
    AlertManager::showAlert(text(QStringLiteral("download_modal_text")),
                            text(QStringLiteral("download_modal_header")),
                            text(QStringLiteral("download_modal_continue")),
                            AlertListener(this, [this] { continueDownload(); }), false, {}, true,
                            text(QStringLiteral("download_modal_cancel")),
                            AlertListener(this, [this] { declineDownload(); }), true);
}

void BrochureListViewPM::initiateMiniDownload(int index)
{
    // A mini download is queued straight away, with neither the connection check nor the question;
    // the last argument marks it as not full.
    if (const Brochure brochure = brochureOf(index))
        m_shelf->addDownloadRequest(brochure, index, false);
}

bool BrochureListViewPM::isWifi() const
{
    // The reported type is put in lower case, so the constant has to be lower case too for a
    // match. It may be just a part of the type's name.
    return AppUtils::getNetworkConnectionType().toLower().contains(
        AppUtils::CONNECTION_NETWORK_TYPE_WIFI);
}

void BrochureListViewPM::continueDownload()
{
    if (!m_waiting || !m_shelf)
        return;
    // The flag is used up here, so the same request cannot start all brochures twice. The shelf is
    // told where to begin by the brochure's own brochureIndex, while a single request passes the
    // row.
    if (m_allBrochures) {
        m_allBrochures = false;
        m_shelf->requestAllBrochures(m_waiting->brochureIndex);
        return;
    }
    m_shelf->addDownloadRequest(m_waiting, m_waitingIndex, true);
}

void BrochureListViewPM::declineDownload()
{
    // The tapped row is restored first and then the rows dimmed with it, while the download flags
    // still tell which brochures were requested. After that the whole queue is cancelled, so
    // downloads requested earlier end as well.
    raiseCancel(m_waiting, m_waitingIndex);
    clearUnrequestedOverlays();
    cancelAllDownloads();
}

void BrochureListViewPM::refuseOffline()
{
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")));
    // Unlike a declined question, a refusal offline leaves the queue alone and just gives the rows
    // back.
    raiseCancel(m_waiting, m_waitingIndex);
    clearUnrequestedOverlays();
}

void BrochureListViewPM::raiseCancel(const Brochure& brochure, int index)
{
    if (!brochure)
        return;
    // The brochure is copied into the payload. This model also listens to the event: onCancel
    // answers it with rowCancelled, and that is how the row loses its overlay.
    const BrochureModelEventVO payload{*brochure, index, SpreadVO()};
    bus()->dispatch(
        BrochureModelEvents(BrochureModelEvents::BROCHURE_CANCEL, QVariant::fromValue(payload)));
}

// After a refused or declined download of all brochures, the rows the sheet dimmed whose
// brochure has no download requested lose their overlay too.
void BrochureListViewPM::clearUnrequestedOverlays()
{
    // For a single request this returns at once, so callers need not ask which kind it was.
    // Clearing the flag makes a second call do nothing.
    if (!m_allBrochures || !m_shelf)
        return;
    m_allBrochures = false;
    const QList<Brochure> brochures = m_shelf->shelfBrochures();
    for (int i = 0; i < brochures.size(); ++i) {
        const Brochure& brochure = brochures[i];
        // The waiting brochure is passed over because its cancel has been raised already, and
        // downloaded or downloading ones because their state is real. With row 0 waiting, row 1
        // downloaded in full, row 2 downloading and row 3 idle, row 3 alone gets a cancel.
        if (brochure == m_waiting || brochure->isDownloadedFull != 0 ||
            brochure->isDownloadingFull != 0 || brochure->isDownloadingMini != 0)
            continue;
        raiseCancel(brochure, i);
    }
}

void BrochureListViewPM::cancelAllDownloads()
{
    if (m_shelf)
        m_shelf->cancelQueue();
}

void BrochureListViewPM::cancelBrochureDownload(int index)
{
    const Brochure brochure = brochureOf(index);
    if (!brochure)
        return;
    // The mark is set before the cases part, so each shelf call below receives a brochure already
    // marked as cancelled.
    brochure->isDownloadedCancelled = 1;
    // A brochure with no waiting or running entry (a question that never queued it) only gets
    // its row back; the queue and the other brochures are left alone.
    if (!hasOpenEntry(brochure)) {
        m_shelf->updateCancelledBrochure(brochure, index);
        return;
    }
    // hasOpenEntry has found this brochure, so the single entry is its own: stopping it is enough,
    // with no other entry to consider.
    if (m_shelf->shelfQueue().size() == 1) {
        m_shelf->stopDownloadInProgress(brochure, index);
        return;
    }
    // With A running at position 0 and B and C waiting, cancelling C removes entry 2 and refreshes
    // its row while A goes on. Cancelling A comes here with isDownloading 1, so no removal is
    // tried and the running download is stopped below. The same happens when no waiting entry is
    // found.
    if (brochure->isDownloading != 1 && removeWaitingEntry(brochure)) {
        m_shelf->updateCancelledBrochure(brochure, index);
        return;
    }
    // Page downloading is switched off before the stop, so the shelf already finds it off when it
    // ends the running entry.
    m_shelf->setPagesDownloading(false);
    m_shelf->stopDownloadInProgress(brochure, index);
}

// Entries before the running position have finished; only the running one and those after it
// are open.
bool BrochureListViewPM::hasOpenEntry(const Brochure& brochure) const
{
    const QList<DownloadBrochureVO>& queue = m_shelf->shelfQueue();
    // The position may be negative when nothing has run yet; qMax then starts the search at entry
    // 0. With four entries and position 2, entries 0 and 1 count as finished, and 2 and 3 are
    // open.
    for (qsizetype i = qMax(0, m_shelf->queuePosition()); i < queue.size(); ++i) {
        if (queue[i].brochureId == brochure->brochureID)
            return true;
    }
    return false;
}

// The waiting entry is the first after the running position: removing a finished one before it
// would shift the running entry away from the queue position.
bool BrochureListViewPM::removeWaitingEntry(const Brochure& brochure)
{
    // This has to be a reference: the removal must reach the shelf's own queue and not a copy.
    QList<DownloadBrochureVO>& queue = m_shelf->shelfQueue();
    // A position of -1 makes the search begin at entry 0. Should the position be lower still, the
    // test for a negative i passes over the steps before the first entry.
    for (qsizetype i = m_shelf->queuePosition() + 1; i < queue.size(); ++i) {
        if (i < 0 || queue[i].brochureId != brochure->brochureID)
            continue;
        queue.removeAt(i);
        return true;
    }
    return false;
}

void BrochureListViewPM::viewBrochure(int index, bool isMini)
{
    if (const Brochure brochure = brochureOf(index))
        m_shelf->selectForViewing(brochure, index, isMini);
}

// Every spread after the cover loses its stored files; a path that leads outside app storage
// is skipped.
void BrochureListViewPM::deleteBrochureImages(int index)
{
    const Brochure brochure = brochureOf(index);
    if (!brochure)
        return;
    for (qsizetype i = 1; i < brochure->pagesCollection.size(); ++i) {
        const SpreadVO& spread = brochure->pagesCollection[i];
        for (const QString& address : {spread.largeImagePathLocal, spread.mediumImagePathLocal,
                                       spread.smallImagePathLocal}) {
            // An empty address means that no file of this size is recorded. It is passed over
            // before the path is resolved, because an empty path further down is logged as lying
            // outside app storage.
            if (address.isEmpty())
                continue;
            const QString path = AppStorage::pathOfAddress(address);
            if (path.isEmpty()) {
                Utils::log(QStringLiteral("BrochureListViewPM: not deleted, outside app "
                                          "storage: ") +
                           address);
                continue;
            }
            if (QFile::exists(path))
                QFile::remove(path);
        }
    }
}

void BrochureListViewPM::resetBrochure(int index)
{
    const Brochure brochure = brochureOf(index);
    if (!brochure)
        return;
    brochure->isDownloadedFull = 0;
    brochure->isDownloadedMini = 0;
    brochure->spreadLoaded = 0;
    // The loop starts at 1, so the spread at index 0 keeps its paths, in line with
    // deleteBrochureImages, which leaves its files. The changes are made in memory; the caller has
    // to save them.
    for (qsizetype i = 1; i < brochure->pagesCollection.size(); ++i) {
        SpreadVO& spread = brochure->pagesCollection[i];
        spread.largeImagePathLocal.clear();
        spread.mediumImagePathLocal.clear();
        spread.smallImagePathLocal.clear();
        spread.isDownloaded = -1;
        spread.isSmallDownloaded = -1;
    }
}

void BrochureListViewPM::deleteAndReset(int index)
{
    const Brochure brochure = brochureOf(index);
    if (!brochure)
        return;
    LoadingManager::showBusyLoader();
    // The order matters: deleting reads the stored addresses that resetting clears, so a reset
    // done first would leave the files behind. Saving comes last, or the stored record would still
    // point to deleted files after a restart.
    deleteBrochureImages(index);
    resetBrochure(index);
    m_shelf->saveBrochure(brochure);
    LoadingManager::hideBusyLoader();
}

// ---- Bus events ----------------------------------------------------------------------------

bool BrochureListViewPM::isSyncing() const
{
    // Without a context or a sync service the answer is no, so the handlers act as they do outside
    // a sync.
    const ISyncState* sync = context() ? context()->get<ISyncState>() : nullptr;
    return sync && sync->isSyncing();
}

void BrochureListViewPM::onLoadComplete()
{
    // The skip works once: it is cleared before SETUP_COMPLETE_FOR_CUSTOMER is raised, so a load
    // that the event sets off does not raise it again. During a sync the flag is left at 1 for a
    // later load to act on.
    if (m_config && !isSyncing() && m_config->userVO().userModeSkip == 1) {
        m_config->userVO().userModeSkip = 0;
        LoadingManager::hideBusyLoader();
        bus()->raise(AppEvent::SETUP_COMPLETE_FOR_CUSTOMER);
    }
    // Raised whether or not the setup step ran. This model's own subscription then hides the busy
    // loader and emits refreshRequested.
    bus()->raise(ViewEvent::SHOW_BROCHURE_LIST);
}

void BrochureListViewPM::onNoNetwork()
{
    // An alert that is still open is closed first, so this message takes its place.
    AlertManager::closeAlert();
    const int state = m_shelf ? m_shelf->downloadState() : 0;
    if (state == 0) {
        // Modal, with Retry its only button: the progress overlay has no other way out.
        AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                                text(QStringLiteral("global_title_error")),
                                text(QStringLiteral("global_button_retry")),
                                AlertListener(this,
                                              [this] {
                                                  // The shelf is tested here because a missing shelf
                                                  // also counts as state 0 and leads to this alert.
                                                  if (m_shelf)
                                                      m_shelf->loadBrochures();
                                              }),
                                false, {}, false, {}, {}, true);
        return;
    }
    // State 0 has returned by now, and a missing shelf with it, so m_shelf can be used unchecked.
    // In the other states, losing the network matters just while pages are being downloaded.
    if (!m_shelf->pagesDownloading())
        return;
    // The downloads are cancelled when the user confirms, not when the message appears.
    AlertManager::showAlert(text(QStringLiteral("orders_no_connection_subtext")),
                            text(QStringLiteral("global_title_error")),
                            text(QStringLiteral("global_button_ok")),
                            AlertListener(this, [this] { cancelAllDownloads(); }));
}

void BrochureListViewPM::onDownloadCover(const Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString id = brochureIdOf(data.value(QStringLiteral("vo")));
    const Brochure brochure = m_shelf ? m_shelf->shelfBrochureOfId(id) : Brochure();
    // An unknown id and a missing download manager end the same way: the error goes to the bus and
    // no job is started.
    if (!brochure || !m_spreads) {
        reportCoverError(QStringLiteral("No brochure for the cover: ") + id, 1);
        return;
    }
    SpreadDMVO job;
    // The cover's own brochure id comes first; the brochure's id stands in when the cover has
    // none.
    job.brochureID = brochure->coverPage.brochureID.isEmpty() ? brochure->brochureID
                                                              : brochure->coverPage.brochureID;
    job.spread = brochure->coverPage;
    job.spreadIndex = data.value(QStringLiteral("spreadIndex")).toInt();
    // The whole brochure travels with the job by value. onCoverDownloaded recognises a cover job
    // by this type and finds the shelf's brochure again by its id, so another type here would make
    // it ignore the result.
    job.itemData = QVariant::fromValue(*brochure);
    job.imageSize = AppConstants::IMAGE_SIZE_MEDIUM;
    job.smallImageSize = AppConstants::IMAGE_SIZE_SMALL;
    // The job has to be handed over before startDownload, which takes no arguments.
    m_spreads->setSpreadDMVO(QVariant::fromValue(job));
    m_spreads->startDownload();
}

void BrochureListViewPM::reportCoverError(const QString& desc, int code)
{
    bus()->raise(AppErrorEvent::ON_RESULT_ERROR,
                 QVariantMap{{QStringLiteral("functionName"), QStringLiteral("onDownloadImage")},
                             {QStringLiteral("className"), CLASS_NAME},
                             {QStringLiteral("desc"), desc},
                             {QStringLiteral("errCode"), QString::number(code)}});
}

// Any screen's spread job reports here; only a cover of a brochure of the collection counts.
// A failed one still raises SHOW_COVER_IMAGE with the cover unchanged, so the row drops its
// loading icon and the next tap asks again.
void BrochureListViewPM::onCoverDownloaded(const Event& event)
{
    const DownloadProgressVO result = SpreadDownloadEvent(event).downloadProgressVO();
    if (result.itemData.metaType() != QMetaType::fromType<BrochureVO>() || !m_shelf)
        return;
    const Brochure brochure = m_shelf->shelfBrochureOfId(brochureIdOf(result.itemData));
    // Being found by id is not enough: the brochure must also be one of the current collection, or
    // the result is dropped.
    if (!brochure || !m_shelf->shelfBrochures().contains(brochure))
        return;
    if (result.isSuccess) {
        // The path is set on the shelf's brochure, not on the copy in the result. This comes
        // before recordOf is called, so the event already carries the new cover.
        brochure->coverPage.mediumImagePathLocal = result.imageLocalPath;
        m_shelf->saveBrochure(brochure);
    }
    bus()->dispatch(
        BrochureEvents(BrochureEvents::SHOW_COVER_IMAGE,
                       QVariantMap{{QStringLiteral("currentBrochure"), recordOf(*brochure)},
                                   {QStringLiteral("index"), result.spreadIndex}}));
}

void BrochureListViewPM::onProgress(const Event& event, bool full)
{
    // Progress that arrives while offline is dropped and the row keeps its last state. In
    // demonstration mode isOnline answers true, so progress goes through there.
    if (!isOnline())
        return;
    const BrochureModelEventVO payload = event.data().value<BrochureModelEventVO>();
    const Brochure brochure =
        m_shelf ? m_shelf->shelfBrochureOfId(payload.currentBrochure.brochureID) : Brochure();
    // The shelf's brochure holds the current state, while the payload is a copy made when the
    // event was raised; the copy is used just when the shelf does not know the id.
    const BrochureVO record = brochure ? *brochure : payload.currentBrochure;
    Q_EMIT rowProgress(payload.currentBrochureIndex, recordOf(record), full);
    // The completion of a mini download is not recorded as a click.
    if (full && record.isDownloadedFull > 0)
        trackClick(QStringLiteral("downloadComplete"), payload.currentBrochureIndex);
}

void BrochureListViewPM::onCancel(const Event& event)
{
    const BrochureModelEventVO payload = event.data().value<BrochureModelEventVO>();
    // The copy in the event is shown as it is, without the shelf lookup made for progress, so the
    // row gets the state at the time of the cancel.
    Q_EMIT rowCancelled(payload.currentBrochureIndex, recordOf(payload.currentBrochure));
}

// A sync's brochure reload loads every brochure's data; those answers are no tap's, and acting
// on them would open the sheet or the viewer under the sync. Any user's tap that asked for a
// brochure's missing data gets its answer, or its busy overlay would never go.
void BrochureListViewPM::onDataLoaded(const Event& event)
{
    const BrochureModelEventVO payload = event.data().value<BrochureModelEventVO>();
    // The test for an empty id keeps an answer without an id from passing as a requested one when
    // no tap is waiting.
    const bool asked =
        !m_dataAskedFor.isEmpty() && payload.currentBrochure.brochureID == m_dataAskedFor;
    if (asked)
        m_dataAskedFor.clear();
    // Outside a sync, a customer who tapped brochure 12 and now gets its data is let through by
    // asked. Data for brochure 13, which nobody asked for, stops here for a customer but goes on
    // for a representative with full ordering.
    if (isSyncing() || (!asked && !loadsDataOnDemand()))
        return;
    LoadingManager::hideBusyLoader();
    const Brochure brochure =
        m_shelf ? m_shelf->shelfBrochureOfId(payload.currentBrochure.brochureID) : Brochure();
    const BrochureVO record = brochure ? *brochure : payload.currentBrochure;
    // Data that brought no spreads ends the tap: repeating it would ask for the data again and
    // again.
    if (record.pagesCollection.isEmpty())
        return;
    // The row is given by the record's own brochureIndex, whereas progress and cancel pass on the
    // index in the payload.
    Q_EMIT rowDataLoaded(record.brochureIndex, recordOf(record));
}

// ---- Screen --------------------------------------------------------------------------------

QVariantMap BrochureListViewPM::carouselSettings() const
{
    QVariantMap settings;
    if (!m_config)
        return settings;
    const UserVO& user = m_config->userVO();
    settings.insert(QStringLiteral("isRepresentative"), user.isRep);
    settings.insert(QStringLiteral("languageCode"), user.langCode);
    settings.insert(QStringLiteral("marketCode"), user.marketCode);
    const AppConfigVO* market = m_config->settings();
    // Each level may be missing, the market's settings or their ordering block. The keys are
    // inserted all the same, with 0 or an empty text, so the carousel's bindings find a value for
    // each. Without a configuration model the map is empty.
    const FullRepOrderingVO* ordering = market ? market->fullRepOrderingBlock() : nullptr;
    settings.insert(QStringLiteral("supportBrochureShare"),
                    ordering ? ordering->supportBrochureShare : 0);
    settings.insert(QStringLiteral("urlWebBrochure"),
                    ordering ? ordering->urlWebBrochure : QString());
    settings.insert(QStringLiteral("supportEStoreShare"),
                    ordering ? ordering->enabledEStoreBrochureShare : 0);
    settings.insert(QStringLiteral("eStoreURL"), ordering ? ordering->eStoreURL : QString());
    settings.insert(QStringLiteral("showVKShare"), market ? market->isVkMarket : 0);
    settings.insert(QStringLiteral("enableAllBrochureDownload"),
                    market ? market->enableAllBrochureDownload : 0);
    settings.insert(QStringLiteral("vanityName"), vanityName());
    return settings;
}

QString BrochureListViewPM::vanityName() const
{
    // The profile is asked at each call and not kept, so a reader that calls again after
    // vanityNameChanged gets the present name. Without a profile model the name is empty.
    const ISocialProfileRepModel* profile =
        context() ? context()->get<ISocialProfileRepModel>() : nullptr;
    return profile ? profile->socialProfileRep().value(QStringLiteral("vanityName")).toString()
                   : QString();
}

int BrochureListViewPM::menuIndex() const
{
    // A customer, or a missing configuration, gives 1; a representative gives 2, or 3 when full
    // ordering is supported.
    if (!m_config || m_config->userVO().isRep == 0)
        return 1;
    return AppConstants::supportFullRepOrd ? 3 : 2;
}

bool BrochureListViewPM::holdsBrochures() const
{
    return m_shelf && !m_shelf->shelfBrochures().isEmpty();
}

bool BrochureListViewPM::initialLoadComplete() const
{
    return m_shelf && m_shelf->initialLoadComplete();
}

QVariantList BrochureListViewPM::carouselBrochures() const
{
    QVariantList list;
    if (!m_shelf)
        return list;
    for (const Brochure& brochure : m_shelf->getNormalBrochureCollection())
        list.append(recordOf(*brochure));
    return list;
}

QVariantMap BrochureListViewPM::brochureAt(int index) const
{
    const Brochure brochure = brochureOf(index);
    // A row outside the collection gives an empty map, so the screen can ask without checking the
    // range.
    return brochure ? recordOf(*brochure) : QVariantMap();
}

int BrochureListViewPM::indexToSelect(int campaignNumber, int campaignYear) const
{
    if (!m_shelf)
        return 0;
    const QList<Brochure> brochures = m_shelf->shelfBrochures();
    // Both values at -1 ask for the shelf's default campaign. A default outside the collection
    // falls back to 0: with five brochures, a default of 5 or of -1 gives 0.
    if (campaignNumber == -1 && campaignYear == -1) {
        const int preset = m_shelf->shelfDefaultCampaignIndex();
        return preset >= 0 && preset < brochures.size() ? preset : 0;
    }
    const QList<Brochure> shown = m_shelf->getNormalBrochureCollection();
    // The first brochure with both number and year wins. No match gives 0 as well, so a caller
    // cannot tell it from a match in the first place.
    for (int i = 0; i < shown.size(); ++i) {
        if (int(shown[i]->campaignNumber) == campaignNumber &&
            int(shown[i]->campaignYear) == campaignYear)
            return i;
    }
    return 0;
}

QVariantMap BrochureListViewPM::brochureFields(const BrochureVO* brochure,
                                               const QString& defaultType)
{
    // Without a brochure the same four keys are returned, so the analytics records keep one shape.
    if (!brochure)
        return {{QStringLiteral("campaignYear"), QString()},
                {QStringLiteral("campaignNum"), QString()},
                {QStringLiteral("brochureName"), QString()},
                {QStringLiteral("brochureType"), defaultType}};
    QString type = defaultType;
    // A running download counts like a finished one, and full comes before mini: a brochure with
    // its mini stored and its full download running is reported as Full.
    if (brochure->isDownloadedFull > 0 || brochure->isDownloadingFull > 0)
        type = FULL;
    else if (brochure->isDownloadedMini > 0 || brochure->isDownloadingMini > 0)
        type = MINI;
    // The year is held without its century: 24 becomes "2024", and 9 is padded to "2009".
    return {{QStringLiteral("campaignYear"),
             QStringLiteral("20") +
                 QString::number(int(brochure->campaignYear)).rightJustified(2, QLatin1Char('0'))},
            {QStringLiteral("campaignNum"), QString::number(brochure->campaignNumber)},
            {QStringLiteral("brochureName"), brochure->title},
            {QStringLiteral("brochureType"), type}};
}

// The record's data stays as the screen's view data, for the shell's page-load record.
void BrochureListViewPM::track(const QString& view, const QString& action, const QVariantMap& data)
{
    // The view data is stored and announced even when there is no tracker to send it to.
    m_viewData = data;
    Q_EMIT viewDataChanged();
    if (m_tracker)
        m_tracker->track(SECTION, view, action, data);
}

void BrochureListViewPM::trackPageLoad(int index)
{
    const Brochure brochure = brochureOf(index);
    // A brochure with nothing downloaded is recorded with an empty type here, while a click other
    // than Cancel takes it as Full.
    track(LANDING_PAGE, QStringLiteral("pageLoad"), brochureFields(brochure.get(), QString()));
}

void BrochureListViewPM::trackClick(const QString& eventType, int index)
{
    // Cancel alone gets the cancel link and an empty default type. Any other event type, "view"
    // and "downloadComplete" among them, is recorded with the continue link.
    const bool cancel = eventType == QStringLiteral("Cancel");
    const Brochure brochure = brochureOf(index);
    QVariantMap data = brochureFields(brochure.get(), cancel ? QString() : FULL);
    data.insert(QStringLiteral("eventType"), eventType);
    data.insert(QStringLiteral("linkName"), cancel ? CANCEL_LINK : CONTINUE_LINK);
    track(LIST_VIEW, QStringLiteral("trackClick"), data);
}

// Demonstration mode reads its packaged answers with no network, as the brochure model does.
bool BrochureListViewPM::isOnline() const
{
    const AppConfigVO* market = m_config ? m_config->settings() : nullptr;
    // Settings that have not arrived count as demonstration mode, so the answer is yes until they
    // name the live mode. With no configuration model at all, the network decides.
    if (m_config && (!market || market->serviceMode != AppConfigModel::SERVICE_MODE_LIVE))
        return true;
    return m_network && m_network->hasNetworkConnection();
}

void BrochureListViewPM::openBrochure(int index, const QVariant& data, bool isMini)
{
    const Brochure brochure = brochureOf(index);
    if (!brochure)
        return;
    const QVariantMap fields = data.toMap();
    // This flag marks a first opening after a download; its completion click is recorded before
    // the view click below.
    if (fields.value(QStringLiteral("idDownloadFirstTime")).toBool())
        trackClick(QStringLiteral("downloadComplete"), index);
    const bool progressive = fields.value(QStringLiteral("progressiveDownload")).toBool();
    // Browsing online shows the full brochure whatever the flag.
    viewBrochure(index, isMini && !progressive);
    const QVariantMap viewData{{QStringLiteral("reset"), true},
                               {QStringLiteral("showLegalInfo"), brochure->isViewed == 0},
                               {QStringLiteral("isProgressiveDownload"), progressive}};
    // The brochure has been selected on the shelf by now, so the viewer finds its subject when it
    // is pushed. Without a navigator nothing is pushed, though the selection stands.
    if (ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr)
        stack->pushView(VIEWER, viewData);
    trackClick(QStringLiteral("view"), index);
}

void BrochureListViewPM::resetOrderTypeIndex()
{
    if (m_config)
        m_config->userVO().defaultOrdTypeIndex = 0;
}

void BrochureListViewPM::announceStart()
{
    // The flag is read here but not set, so each call raises the event until some other code marks
    // the app as started.
    if (!AppConstants::isAppStarted)
        bus()->raise(AppEvent::APP_STARTED);
}

void BrochureListViewPM::raiseMenuIndex()
{
    bus()->raise(GlobalEvents::UPDATE_MENU_INDEX, menuIndex());
}

// The progress form: its heading, body and "n of total" count follow the cover chain.
void BrochureListViewPM::awaitFirstLoad()
{
    LoadingManager::showBusyLoader(true);
    // After asking for the list this returns with the loader still showing; the SHOW_BROCHURE_LIST
    // handler takes it down when the load ends. If the first load is already complete there is
    // nothing to wait for, and it is hidden at once.
    if (!initialLoadComplete()) {
        loadBrochuresData();
        return;
    }
    LoadingManager::hideBusyLoader();
}

bool BrochureListViewPM::loadsDataOnDemand() const
{
    // True for a representative with full ordering. onDataLoaded uses the same answer to accept
    // data that no tap asked for.
    return m_config && m_config->userVO().isRep == 1 && AppConstants::supportFullRepOrd;
}

void BrochureListViewPM::loadBrochureDataFor(int index)
{
    const Brochure brochure = brochureOf(index);
    // A brochure that already has its spreads is left alone before the loader appears, since no
    // answer would come to hide it.
    if (!brochure || !brochure->pagesCollection.isEmpty())
        return;
    LoadingManager::showBusyLoader();
    // The id is noted before the request, so even an answer that arrives during the call is
    // recognised. One id is held at a time: a second tap replaces the first.
    m_dataAskedFor = brochure->brochureID;
    m_shelf->getBrochuresData(brochure, index, brochure->coverPage.mediumImagePathLocal,
                              brochure->coverPage.smallImagePathLocal, true);
}

// ---- Helpers -------------------------------------------------------------------------------

BrochureListViewPM::Brochure BrochureListViewPM::brochureOf(int index) const
{
    // A missing shelf and an index out of range both give a null handle. A handle that is not null
    // thus proves that m_shelf is set, and several callers rely on this when they use m_shelf
    // without a test of their own.
    if (!m_shelf)
        return {};
    const QList<Brochure> brochures = m_shelf->shelfBrochures();
    return index >= 0 && index < brochures.size() ? brochures[index] : Brochure();
}

QString BrochureListViewPM::text(const QString& key) const
{
    return m_language ? m_language->languageResourceVO().text(key) : key;
}
