/*
 * Runs the web ordering page in a native web view and turns the page's commands into app screens.
 * start() prepares the local store, at once or after a running sync; when it is ready
 * webViewWanted is signalled, and attachPage() takes the view, binds the script bridge and opens
 * the first page. Reps get a posted sign-in form, others a plain address. Location changes check
 * the token's age: an old one hides the page until the renewal succeeds, which reopens the first
 * page, or fails. Visibility runs through setShown(), and release() lets go of the view.
 */
#include "ZantInAppViewPM.h"

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "content/model/ZantModel.h"
#include "content/utils/ZantPageRules.h"
#include "controls/managers/WebLocalStore.h"
#include "controls/utils/ScriptBridge.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/time/Clock.h"
#include "core/time/Scheduler.h"
#include "core/utils/Utils.h"
#include "launch/model/ISyncModel.h"
#include "shell/events/AppEvent.h"
#include "shell/events/ShareEvent.h"
#include "shell/events/ZantEvents.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/managers/IBusyOverlay.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QDebug>
#include <QJsonArray>
#include <QUrl>

void ZantInAppViewPM::wire(Context& context)
{
    m_config = context.get<AppConfigModel>();
    m_zant = context.get<ZantModel>();
    m_syncState = context.get<ISyncState>();
    m_sync = context.get<ISyncModel>();
    m_busy = context.get<IBusyOverlay>();
    m_tracker = context.get<IPageLoadTracker>();
    m_views = context.get<GlobalViewManager>();
}

void ZantInAppViewPM::subscribe(EventBus& bus)
{
    bus.on(ZantEvents::DAILY_SYNC_FINISHED, this, &ZantInAppViewPM::onDailySyncFinished);
    bus.on(ZantEvents::HIDE_STAGE_WEB_VIEW, this, [this] { setShown(false); });
    bus.on(ZantEvents::SHOW_STAGE_WEB_VIEW, this, [this] { setShown(true); });
    bus.on(AppEvent::TOKEN_UPDATED, this, &ZantInAppViewPM::onTokenUpdated);
    // A renewal that ends without a new token: refused, unreadable or without an answer.
    bus.on(AppDataEvent::LOGIN_FAILURE, this, &ZantInAppViewPM::onRenewalFailed);
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this, &ZantInAppViewPM::onRenewalFailed);
    bus.on(AppErrorEvent::NETWORK_FAILURE, this, &ZantInAppViewPM::onRenewalFailed);
}

bool ZantInAppViewPM::isRep() const
{
    return m_config && m_config->userVO().isRep != 0;
}

QString ZantInAppViewPM::language() const
{
    return m_config ? m_config->userVO().langCode : QString();
}

void ZantInAppViewPM::start()
{
    if (m_config)
        m_config->isRepViewFromZant = false;
    // The flag lives in the shared ZantModel, so an earlier screen may have left it set;
    // showFirstPage() would then open nothing.
    if (m_zant)
        m_zant->setWebViewCreated(false);
    // While this sync runs the web view has to wait; DAILY_SYNC_FINISHED then starts it through
    // onDailySyncFinished().
    const bool zantSyncRuns =
        m_syncState && m_syncState->isSyncing() && m_sync && m_sync->zantSync() == 1;
    if (!zantSyncRuns)
        prepareWebView();
}

void ZantInAppViewPM::prepareWebView()
{
    // release() leaves m_storeAsked set, so a later call does not prepare a second store.
    if (m_view || m_storeAsked)
        return;
    m_storeAsked = true;
    m_store = WebLocalStore::create();
    m_store->setParent(this);
    connect(m_store, &WebLocalStore::ready, this, &ZantInAppViewPM::webViewWanted);
    // The ready signal is connected before this call, so a store that is ready at once is still
    // heard.
    m_store->prepare();
}

void ZantInAppViewPM::attachPage(NativeWebView* view)
{
    if (!view || m_view)
        return;
    m_view = view;
    // m_view and m_bridge are set together, so the m_view check in showFirstPage() also covers the
    // bridge calls behind it. Origins and the page function are in place before the first page
    // loads.
    m_bridge = new ScriptBridge(this);
    m_bridge->attach(view);
    if (const AppConfigVO* settings = m_config ? m_config->settings() : nullptr) {
        m_bridge->allowOrigin(ZantPageRules::pageAddress(settings->vBrochureRepZantUrl));
        m_bridge->allowOrigin(ZantPageRules::pageAddress(settings->vBrochureCustZantUrl));
    }
    m_bridge->registerFunction(ZantPageRules::PAGE_FUNCTION, {QJsonValue::String},
                               [this](const QJsonArray& arguments) {
                                   openAppView(arguments.at(0).toString());
                                   return std::nullopt;
                               });
    connect(view, &NativeWebView::locationChange, this, &ZantInAppViewPM::onLocationChange);
    setShown(true);
    showFirstPage(false);
}

void ZantInAppViewPM::showFirstPage(bool forced)
{
    if (!m_view || !m_zant)
        return;
    // The first page opens once per screen; forced comes from a renewed token, when a rep's page
    // must be signed in again with the new one.
    if (m_zant->isWebViewCreated() && !forced)
        return;
    m_zant->setWebViewCreated(true);
    if (isRep())
        postSignInForm();
    else
        openCustomerPage();
}

void ZantInAppViewPM::postSignInForm()
{
    // Reached only when isRep() is true, which already implies a configuration.
    const AppConfigVO* settings = m_config->settings();
    const QString action = ZantPageRules::pageAddress(
        settings ? settings->vBrochureRepZantUrl : QString(), language());
    if (action.isEmpty())
        return logLine(QStringLiteral("ZantInAppView: the sign-in address is no https address"));
    // A packaged page (demonstration mode) cannot take a posted form: it is opened as it is.
    const QString scheme = QUrl(action).scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return m_bridge->load(action);
    const UserVO& user = m_config->userVO();
    const QDate today = Clock::current().now().toLocalTime().date();
    // The digest is made from the user id, today's local date and the key, so it is worked out
    // anew for each post rather than kept.
    ZantPageRules::SignIn signIn{
        action, user.userId, user.token,
        ZantPageRules::passwordDigest(user.userId, today, AppConstants::SECRET_KEY()),
        settings->zantStoreId};
    m_view->loadString(ZantPageRules::signInDocument(signIn));
}

void ZantInAppViewPM::openCustomerPage()
{
    const AppConfigVO* settings = m_config->settings();
    const QString page = ZantPageRules::pageAddress(
        settings ? settings->vBrochureCustZantUrl : QString(), language());
    if (page.isEmpty())
        return logLine(QStringLiteral("ZantInAppView: the customer page is no https address"));
    m_bridge->load(ZantPageRules::customerAddress(page, m_config->userVO().acctNr));
}

void ZantInAppViewPM::onLocationChange()
{
    // Renewal is for isRep exactly 1, narrower than isRep(), which takes any non-zero value.
    // m_awaitingToken lets one renewal run at a time, as the page may change its location again
    // meanwhile.
    if (!m_config || m_config->userVO().isRep != 1 || m_awaitingToken || !m_zant)
        return;
    const AppConfigVO* settings = m_config->settings();
    if (!settings || !ZantPageRules::isTokenAged(settings->tokenDate, Clock::current().now(),
                                                 settings->tokenExpiryWaitTime))
        return;
    // Set before the request, so a failure that arrives during getNewToken() is still recognised
    // by onRenewalFailed().
    m_awaitingToken = true;
    setShown(false);
    if (m_busy)
        m_busy->showBusyLoader();
    m_zant->getNewToken();
}

void ZantInAppViewPM::onTokenUpdated()
{
    m_awaitingToken = false;
    if (m_busy)
        m_busy->hideBusyLoader();
    setShown(true);
    // Forced, because the created flag is still set from the first opening and would stop the
    // sign-in being posted again.
    showFirstPage(true);
}

// The page shows again unless the refusal was "401": the login screen then covers this one,
// and the page must not be drawn over it.
void ZantInAppViewPM::onRenewalFailed(const Event& event)
{
    // These bus events are heard whatever caused them, so they count only while a renewal from
    // this screen is pending.
    if (!m_awaitingToken)
        return;
    // Cleared for a 401 as well, so a later location change can ask for a token again.
    m_awaitingToken = false;
    if (event.dataMap().value(QStringLiteral("errorCode")).toString() != ErrorConstants::CODE_401)
        setShown(true);
}

void ZantInAppViewPM::onDailySyncFinished()
{
    // An attached page is only shown again, without being reloaded; with none, this is the delayed
    // start that start() left open.
    if (m_view)
        return setShown(true);
    prepareWebView();
}

void ZantInAppViewPM::cover()
{
    setShown(false);
}

void ZantInAppViewPM::uncover()
{
    // Until the first page has been opened there is nothing to draw, so the view stays as it was.
    if (m_zant && m_zant->isWebViewCreated())
        setShown(true);
}

void ZantInAppViewPM::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    Q_EMIT webViewShownChanged();
}

void ZantInAppViewPM::openAppView(const QString& command)
{
    const ZantPageRules::Command step = ZantPageRules::command(command, isRep());
    switch (step.step) {
    case ZantPageRules::Step::Push:
        return pushView(step.viewClass);
    case ZantPageRules::Step::ShopWith:
        // Set before the push, so the new view can already read it; start() clears it when an
        // ordering screen starts afresh.
        m_config->isRepViewFromZant = true;
        return pushView(
            step.viewClass,
            QVariantMap{{QStringLiteral("type"), QStringLiteral("CustomerView")},
                        {QStringLiteral("selectedRep"), m_config->userVO().selectedRepProfile}});
    case ZantPageRules::Step::Share:
        return share();
    case ZantPageRules::Step::Reset:
        return resetApp();
    case ZantPageRules::Step::Nothing:
        return;
    }
}

// A page may send one command twice: the screen it asks for, already on top, is not pushed
// again, so that one Back returns to the page.
void ZantInAppViewPM::pushView(const QString& viewClass, const QVariant& data)
{
    ViewNavigator* stack = m_views ? m_views->viewNavigator() : nullptr;
    if (!stack || stack->activeViewClass() == viewClass)
        return;
    stack->pushView(viewClass, data);
}

void ZantInAppViewPM::share()
{
    EventBus* events = bus();
    if (!events)
        return;
    events->raise(ZantEvents::HIDE_STAGE_WEB_VIEW);
    const AppConfigVO* settings = m_config ? m_config->settings() : nullptr;
    // The url is empty unless the settings hold a FullRepOrderingVO; the share is sent either way.
    const QString url = settings && settings->fullRepOrdering.canConvert<FullRepOrderingVO>()
                            ? settings->fullRepOrdering.value<FullRepOrderingVO>().urlAppDownload
                            : QString();
    events->dispatch(
        ShareEvent(ShareEvent::SHARE_BROCHURE, QVariantMap{{QStringLiteral("url"), url}}));
}

void ZantInAppViewPM::resetApp()
{
    if (m_tracker)
        m_tracker->track(
            QStringLiteral("Settings"), QStringLiteral("RepResetAppModal"),
            QStringLiteral("trackClick"),
            {{QStringLiteral("linkName"),
              QStringList{QStringLiteral("RepResetAppModal"), QStringLiteral("OKButton")}.join(
                  QLatin1Char(':'))}});
    if (m_busy)
        m_busy->showBusyLoader();
    // The reset outlives this screen, which may be gone by then: the bus carries it.
    QPointer<EventBus> events = bus();
    Scheduler::current().after(RESET_DELAY_MS, events, [events] {
        if (events)
            events->raise(AppEvent::RESET_APP_DATA);
    });
}

void ZantInAppViewPM::release()
{
    if (m_store)
        m_store->cancel();
    if (m_bridge)
        m_bridge->attach(nullptr);
    // The view is not deleted here and may go on emitting, so its signals are cut while the
    // pointer is still known; otherwise onLocationChange() could start a renewal for a released
    // page.
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = nullptr;
}

void ZantInAppViewPM::tearDown()
{
    release();
}

void ZantInAppViewPM::logLine(const QString& line)
{
    qWarning().noquote() << line;
    Utils::log(line);
}
