/*
 * Asks the status service whether the system is down, shows the notice if so, and otherwise lets
 * the unlock and the sync that waited for the check go on. checkOutage decides whether to ask; the
 * answer comes back later as a bus event, which leads either to openOverlay or to noOutage. When
 * the user chooses to browse on, the stored call count goes up and the notice may start a refresh.
 * The waiting and unlocked flags in the shared state are set by ScreenLock before it calls
 * checkOutage.
 */
#include "OutageCheck.h"

#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "ControllerOverlays.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/events/EventBus.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "core/utils/Utils.h"
#include "launch/events/OutageModelEvent.h"
#include "launch/model/IOutageModel.h"
#include "ScreenLock.h"
#include "shell/ui/view/PopOverView.h"
#include "SyncTiming.h"

namespace {
// The outage feature's events (its classes sit above the shell).
const QString OUTAGE_FULL = QStringLiteral("outage_full");

const QString OUTAGE_VIEW = QStringLiteral("OutageErrorView");
} // namespace

void OutageCheck::wire(Context&)
{
    // Both pointers are used later without a null test, so wire has to run before checkOutage or
    // an event reaches this part.
    m_lock = &controller().part<ScreenLock>();
    m_sync = &controller().part<SyncTiming>();
}

void OutageCheck::subscribe(EventBus& bus)
{
    bus.on(OutageModelEvent::CHECK_OUTAGE, this, &OutageCheck::onCheckOutage);
    bus.on(OutageModelEvent::OUTAGE_SUCCESSFULL, this, &OutageCheck::onOutageSuccessful);
    bus.on(OutageModelEvent::OUTAGE_MESSAGE_UPDATED, this, &OutageCheck::onOutageMessageUpdated);
    bus.on(OutageModelEvent::OUTAGE_FAIL, this, &OutageCheck::noOutage);
    bus.on(OutageModelEvent::RETRY_AGAIN, this, &OutageCheck::onRetryAgain);
    bus.on(OutageModelEvent::CONTINUE_BROWSE, this, &OutageCheck::onContinueBrowse);
}

void OutageCheck::checkOutage()
{
    ControllerState& shared = state();
    AppConfigModel& config = *shared.config;
    if (config.userVO().isSetupDone != 1)
        return;
    // No check starts during a sync, but a PIN entered correctly meanwhile must still open the
    // app, so the lock comes down here.
    if (shared.isSyncing()) {
        if (m_lock->isLockUp())
            m_lock->unlock();
        return;
    }
    if (isOverlayOpen())
        return;
    const AppConfigVO* settings = config.settings();
    const int frequency = settings ? settings->statusChkFrequency : 0;
    if (Utils::getTimeDiffInMinStatus(config.dormantTime, frequency)) {
        // Read back from storage because onContinueBrowse keeps the count there, so it carries
        // over a restart.
        shared.nOutageCallCount = PersistenceModel::getValue(OUTAGE_CALL_COUNT).toInt();
        // Without settings the limit is 0, which a count starting at 0 is not below, so the
        // service is not asked.
        const int limit = settings ? settings->showNotificationsLimit : 0;
        if (AppConstants::OUTAGE_CHECK_ENABLED && shared.nOutageCallCount < limit) {
            // The app opens before the answer is known, so a slow service does not hold the user
            // behind the lock. With no lock up, unlock still puts the listeners on and asks for
            // the due sync and the downloads.
            m_lock->unlock();
            callOutageApi();
            return;
        }
    }
    noOutage();
}

void OutageCheck::callOutageApi()
{
    // The loader stays up until the answer's event arrives; onOutageSuccessful and noOutage take
    // it down.
    LoadingManager::showBusyLoader();
    if (IOutageModel* outage = state().feature<IOutageModel>())
        outage->getSystemOutage();
}

void OutageCheck::noOutage()
{
    ControllerState& shared = state();
    LoadingManager::hideBusyLoader();
    // ScreenLock::onActivate sets this flag. It is cleared before the sync check starts, so a
    // second answer does not start that check again.
    if (shared.isWaitingForSync) {
        shared.isWaitingForSync = false;
        m_sync->checkAfterActivation();
    }
    // isPinUnlocked tells that the PIN was right. Without it, the end of any check would take down
    // a lock that nobody has opened.
    if (shared.isPinUnlocked && m_lock->isLockUp())
        m_lock->unlock();
}

void OutageCheck::onCheckOutage(const Event& event)
{
    const QVariantMap data = event.dataMap();
    IOutageModel* outage = state().feature<IOutageModel>();
    // "model" wins when the event carries both keys, and an event with neither asks for a plain
    // check. An object that is no BaseService is passed on as null by the cast.
    if (QObject* model = data.value(QStringLiteral("model")).value<QObject*>()) {
        LoadingManager::showBusyLoader();
        if (outage)
            outage->getSystemOutage(qobject_cast<BaseService*>(model));
        return;
    }
    if (data.contains(QStringLiteral("outageMsg"))) {
        LoadingManager::showBusyLoader();
        if (outage)
            outage->getSystemOutage(nullptr, data.value(QStringLiteral("outageMsg")).toMap());
        return;
    }
    callOutageApi();
}

void OutageCheck::onOutageSuccessful(const Event& event)
{
    LoadingManager::hideBusyLoader();
    // The loader is already hidden by now; with the notice as the current screen, a further answer
    // must not open another.
    if (AppConstants::CURRENT_SCREEN_NAME() == OUTAGE_SCREEN)
        return;
    if (event.data().toString() == OUTAGE_FULL) {
        const QVariantMap notice{
            {QStringLiteral("outageType"), QStringLiteral("full")},
            {QStringLiteral("outageTitle"),
             state().text(QStringLiteral("full_outage_default_title"))},
            {QStringLiteral("outageMessage"),
             state().text(QStringLiteral("full_outage_default_message"))},
        };
        // The event brings just a code for a full outage, so the default texts are put into the
        // model first and are in place when the overlay opens.
        if (IOutageModel* outage = state().feature<IOutageModel>())
            outage->replaceOutageVO(notice);
    }
    openOverlay();
}

void OutageCheck::onOutageMessageUpdated()
{
    openOverlay();
}

void OutageCheck::openOverlay()
{
    // An earlier notice is dropped first, so repeated answers do not stack overlays. The new one
    // may be null, and then nothing opens.
    ControllerOverlays::drop(m_overlay);
    m_overlay = ControllerOverlays::create(state().app, OUTAGE_VIEW, this);
    if (m_overlay)
        m_overlay->open(PopOverView::DIRECTION_RIGHT_VALUE);
}

void OutageCheck::onRetryAgain()
{
    // With the check switched off, a retry takes the path of a check that found nothing, so the
    // waiting steps still run.
    if (AppConstants::OUTAGE_CHECK_ENABLED)
        callOutageApi();
    else
        noOutage();
}

void OutageCheck::onContinueBrowse()
{
    ControllerOverlays::forget(m_overlay);
    ControllerState& shared = state();
    if (shared.config->userVO().isSetupDone != 1)
        return;
    // The count rises when the user browses on, not when the service is called. With a limit of 3,
    // the third time stores 3, and checkOutage then no longer asks.
    shared.nOutageCallCount += 1;
    PersistenceModel::setValue(OUTAGE_CALL_COUNT, shared.nOutageCallCount);
    const IOutageModel* outage = shared.feature<IOutageModel>();
    const std::optional<OutageVO> notice = outage ? outage->outageVO() : std::optional<OutageVO>();
    if (!notice)
        return;
    // A full refresh takes precedence when both marks are set. The lock is closed directly because
    // unlock would also ask for the due sync, next to the one started here.
    if (notice->fullRefresh == 1) {
        m_lock->closeLockOverlay();
        m_sync->doSync();
    } else if (notice->refreshServiceUrl == 1) {
        m_lock->closeLockOverlay();
        m_sync->doSync(1);
    }
}
