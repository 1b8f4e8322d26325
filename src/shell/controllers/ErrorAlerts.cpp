/*
 * Turns failure events into log records, alerts and tracking. Failed calls, and a set-up that
 * stopped and reports through the setupFailed hook, wait ERROR_DELAY_MS and then meet in
 * checkNetworkConnection, which logs the failure, looks for an outage and picks the alert. The
 * first to get there cancels those still waiting, so a burst of failures ends in one alert. The
 * other alerts come up as soon as their event arrives. Depending on the failure, Retry runs the
 * configuration model's retry target, a whole sync, the country list load or the set-up step kept
 * in m_setupRetry.
 */
#include "ErrorAlerts.h"

#include "AppExit.h"
#include "ApplicationController.h"
#include "BexaMobileApp.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "ControllerState.h"
#include "core/constants/AppConstants.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/events/LogEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/LogModel.h"
#include "core/utils/LogMasker.h"
#include "core/utils/Utils.h"
#include "customers/events/CustomerModelEvent.h"
#include "FeatureEventKeys.h"
#include "launch/model/IAppUpgradeModel.h"
#include "launch/model/ILaunchModel.h"
#include "launch/model/ISyncManager.h"
#include "launch/model/ISyncModel.h"
#include "OutageCheck.h"
#include "platform/links/UrlOpener.h"
#include "shell/events/PopOverViewEvent.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QQuickItem>

namespace {
const QString IS_RETRY = QStringLiteral("isRetry");
const QString OFFLINE_CODE = QStringLiteral("N001");
const QString UNREADABLE_CODE = QStringLiteral("C001");

// An event without the flag, or no event at all, counts as a call that cannot be retried.
bool isRetry(const Event* event)
{
    return event && event->dataMap().value(IS_RETRY).toBool();
}
} // namespace

void ErrorAlerts::wire(Context& context)
{
    m_log = context.get<LogModel>();
    m_tracker = context.get<IPageLoadTracker>();
    // Another part calls this hook when the set-up stops. The retry is stored at once while the
    // alert waits, so a later stop within the delay replaces it. No event is passed on, so
    // checkNetworkConnection writes no log record for this kind.
    state().setupFailed = [this](const QString&, const std::function<void()>& retry) {
        m_setupRetry = retry;
        const QString code = AppConstants::API_ERROR_CODE;
        m_pendingAlerts.append(Scheduler::current().after(ERROR_DELAY_MS, this, [this, code] {
            checkNetworkConnection(SetupError, nullptr, code);
        }));
    };
}

void ErrorAlerts::subscribe(EventBus& bus)
{
    // These three take the delayed path and differ only in their Kind, which later selects the
    // form of the log record and the alert.
    bus.on(AppErrorEvent::NETWORK_FAILURE, this,
           [this](const Event& event) { later(NetworkFailure, event); });
    bus.on(AppErrorEvent::NETWORK_FAILURE_RETRY, this,
           [this](const Event& event) { later(StartupFailure, event); });
    bus.on(AppErrorEvent::ON_RESULT_ERROR, this,
           [this](const Event& event) { later(ResultError, event); });
    bus.on(AppErrorEvent::APP_WARN, this, &ErrorAlerts::onWarning);
    bus.on(LogEvent::SAVE_REQUEST_LOG, this, &ErrorAlerts::onRequestLog);
    bus.on(LogEvent::SAVE_RESPONSE_LOG, this, &ErrorAlerts::onResponseLog);
    bus.on(LogEvent::SEND_LOG_TO_ANE, this, &ErrorAlerts::onSendLogToNative);
    bus.on(AppErrorEvent::APP_NOT_SUPPORTED, this, &ErrorAlerts::onAppNotSupported);
    bus.on(AppErrorEvent::APP_NOT_SUPPORTED_FOR_MARKET, this, &ErrorAlerts::onAppNotSupported);
    bus.on(AppErrorEvent::PR_GE_NOT_SUPPORTED, this, &ErrorAlerts::onGetNewApp);
    bus.on(AppErrorEvent::DATA_NOT_FOUND, this, &ErrorAlerts::onDataNotFound);
    // For this event and the next the busy loader is taken down and no alert is shown here.
    bus.on(AppErrorEvent::INVALID_DATA_FORMAT, this, [] { LoadingManager::hideBusyLoader(); });
    bus.on(AppErrorEvent::SQL_DATA_SET_ERROR, this, [] { LoadingManager::hideBusyLoader(); });
    bus.on(AppErrorEvent::KVE_ERROR, this, &ErrorAlerts::onKveError);
    bus.on(CustomerModelEvent::ADD_CUSTOMER_FAILED_QVSFAULT, this, &ErrorAlerts::onGatewayFault);
    bus.on(AppDataEvent::LOGIN_FAILURE, this, &ErrorAlerts::onLoginFailure);
}

// The code is the failing call's, read now: a later failure must not put its own code into the
// alert of this one, since support staff read the code back.
void ErrorAlerts::later(Kind kind, const Event& event)
{
    // The timer fires after the dispatch is over, when the event behind the reference may be gone,
    // so it works on a clone.
    const Event copy = event.clone();
    const QString code = AppConstants::API_ERROR_CODE;
    // Read now for the same reason as the code: the log record must describe this failure, not one
    // that happens during the delay.
    const LogModel::FailureContext at = LogModel::failureContext();
    m_pendingAlerts.append(
        Scheduler::current().after(ERROR_DELAY_MS, this, [this, kind, copy, code, at] {
            checkNetworkConnection(kind, &copy, code, at);
        }));
}

// Drops every delayed alert, whichever kind it is. When two calls fail within the delay, the first
// timer to fire clears the list, and the second failure is neither logged nor shown.
void ErrorAlerts::cancelPendingAlerts()
{
    for (Scheduler::Handle handle : std::as_const(m_pendingAlerts))
        Scheduler::current().cancel(handle);
    m_pendingAlerts.clear();
}

// The common end of the delayed path. The order matters: the record is written first, so a failure
// that turns out to be an outage is logged too; then come the outage test, the clean-up of loader
// and sync flags, and last the alert with its tracking. The connection is tested here, after the
// delay, not when the call failed.
void ErrorAlerts::checkNetworkConnection(Kind kind, const Event* event, const QString& apiErrorCode,
                                         const LogModel::FailureContext& at)
{
    // Asked once, so that the log record, the code and the text agree even if the connection
    // changes meanwhile.
    const bool online = state().isOnline();
    if (event)
        log(kind, event, online, at);
    // With the API error code 105 this gives "A105" online, and the user reads the text followed
    // by "{A105}"; offline the call's own code is dropped in favour of N001.
    QString code = online ? QStringLiteral("A") + apiErrorCode : OFFLINE_CODE;
    const QString text =
        online ? state().text(QStringLiteral("error_unexpected")) + QStringLiteral("{A") +
                     apiErrorCode + u'}'
               : state().text(QStringLiteral("error_no_connection")) + QStringLiteral(" {N001}");
    const AppConfigVO* settings = state().config->settings();
    // The setting is matched against the full code with its prefix, so it has to hold "A105"
    // rather than "105"; N001 can match as well. On a match OutageCheck takes over, and this
    // method shows no alert and tracks nothing.
    if (AppConstants::OUTAGE_CHECK_ENABLED && settings &&
        settings->outageErrorCode.contains(code)) {
        cancelPendingAlerts();
        controller().part<OutageCheck>().callOutageApi();
        return;
    }
    cancelPendingAlerts();
    LoadingManager::setIsSyncingRunning(false);
    LoadingManager::hideBusyLoader();
    const IAppUpgradeModel* upgrade = state().feature<IAppUpgradeModel>();
    // Without an upgrade model the app counts as not upgrading. During an upgrade the sync flags
    // stay as they are, because the upgrade alert's buttons decide whether the sync starts again
    // or is abandoned. If the representative has signed out during the upgrade, neither branch
    // runs and the ordinary alert follows.
    if (!upgrade || !upgrade->isAppUpgrading()) {
        // A representative who signed out stays signed out.
        if (ISyncModel* syncModel = state().feature<ISyncModel>())
            syncModel->setIsSyncing(0);
        if (ISyncManager* sync = state().feature<ISyncManager>())
            sync->setIsNotification(false);
    } else if (!AppConstants::isRepLogout) {
        showUpgradeErrorAlert(text);
        return;
    }
    // The call may replace code, and trackError must come after it to report the code finally
    // chosen.
    showAlertByKind(kind, event, text, code);
    trackError(code);
    // Drops failures that were queued while the alert was being put up and tracked.
    cancelPendingAlerts();
}

// Online the record is sent, offline it is handed to setLogContent. Only a result error carries
// its event data along; the other kinds are described by the failure context alone. The event must
// not be null for a result error.
void ErrorAlerts::log(Kind kind, const Event* event, bool online,
                      const LogModel::FailureContext& at)
{
    if (!m_log)
        return;
    const bool isResult = kind == ResultError;
    if (online) {
        if (isResult)
            m_log->sendDataLog(event->dataMap(), at);
        else
            m_log->sendAPIErrorLog(at);
        return;
    }
    if (isResult)
        m_log->setLogContent(event->dataMap(), true, at);
    else
        m_log->setLogContent({}, false, at);
}

// Shows the alert for one kind of failure. code is passed in and out: it arrives as "A" plus the
// call's code, or N001, and leaves as C001 for a set-up error and for result errors other than a
// code lookup, so tracking can name a different code from the one in the alert text.
void ErrorAlerts::showAlertByKind(Kind kind, const Event* event, const QString& text, QString& code)
{
    const QString title = state().text(QStringLiteral("global_title_error"));
    const QString retry = state().text(QStringLiteral("global_button_retry"));
    const AlertListener retryLast(this, [this] { retryLastCall(); });
    switch (kind) {
    case NetworkFailure:
        if (isRetry(event))
            showRetryAlert(text);
        else
            AlertManager::showAlert(text, title);
        return;
    case StartupFailure: {
        // Cancel and the close icon share this listener: without the country list the start cannot
        // go on, so the choice is to load it again or leave the app.
        const AlertListener close([] { AppExit::closeApp(); });
        const AlertListener reload(this, [this] {
            if (ILaunchModel* launch = state().feature<ILaunchModel>())
                launch->loadCountryList();
        });
        AlertManager::showAlert(text, title, retry, reload, true, close, true,
                                state().text(QStringLiteral("global_button_cancel")), close, true);
        return;
    }
    case ResultError: {
        // The event can be dereferenced because result errors come only through later, which
        // passes its copy. An event that asks for no alert is still tracked, as C001.
        if (!AppErrorEvent::showAlert(*event)) {
            code = UNREADABLE_CODE;
            return;
        }
        const QVariantMap data = event->dataMap();
        // A failed code lookup stays silent unless its event allows a retry. It returns before
        // code is replaced, so it is tracked under the call's own code or N001.
        if (data.value(QStringLiteral("currentAction")).toString() ==
            CodeLookupConfigModel::GET_CODE_LOOKUP) {
            if (isRetry(event))
                AlertManager::showAlert(text, title, retry, retryLast, false);
            return;
        }
        code = UNREADABLE_CODE;
        showUnreadableAnswerAlert(data);
        return;
    }
    case SetupError:
        code = UNREADABLE_CODE;
        showSetupErrorAlert(title, retry);
        return;
    }
}

// Before the first screen the alert is all there is: where the set-up may get further on a
// later try, Retry is the only way on.
void ErrorAlerts::showSetupErrorAlert(const QString& title, const QString& retryLabel)
{
    const QString text = state().text(QStringLiteral("error_unexpected"));
    // Taking the retry out leaves m_setupRetry empty, so each one is offered once; a set-up that
    // stops again has to hand over a new one through the hook. Without one the alert has no Retry.
    const std::function<void()> retry = std::exchange(m_setupRetry, {});
    if (!retry) {
        AlertManager::showAlert(text, title);
        return;
    }
    AlertManager::showAlert(text, title, retryLabel, AlertListener(this, [retry] { retry(); }),
                            false, {}, false, AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

// An answer that could not be read names its call's code, as a broken transfer does, and
// offers the call's Retry where it has one. The same answer may come back on every try, so
// only before the first screen is Retry the one way on.
void ErrorAlerts::showUnreadableAnswerAlert(const QVariantMap& record)
{
    const QString unexpected = state().text(QStringLiteral("error_unexpected"));
    const QString title = state().text(QStringLiteral("global_title_error"));
    // The code comes from the answer's own record, not from the code read in later. With 105 in
    // the record the text ends in "{A105}"; with none the plain text is shown and no Retry is
    // offered, even if the record allows one.
    const QString code = record.value(AppErrorEvent::API_ERROR_CODE).toString();
    if (code.isEmpty()) {
        AlertManager::showAlert(unexpected, title);
        return;
    }
    const QString text = unexpected + QStringLiteral("{A") + code + u'}';
    if (record.value(IS_RETRY).toBool())
        showRetryAlert(text);
    else
        AlertManager::showAlert(text, title);
}

// Before the first screen the alert is all there is: Retry is the only way on, without close
// icon, tap outside or back key. Over a screen the user can always leave it.
void ErrorAlerts::showRetryAlert(const QString& text)
{
    // The one value drives two opposite arguments: over a screen the alert can be closed, and
    // before the first screen it cannot.
    const bool screenShown = hasActiveScreen();
    AlertManager::showAlert(text, state().text(QStringLiteral("global_title_error")),
                            state().text(QStringLiteral("global_button_retry")),
                            AlertListener(this, [this] { retryLastCall(); }), screenShown, {},
                            false, AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, !screenShown);
}

// During an upgrade a failed call is retried as a whole sync; nothing else of the routine runs.
void ErrorAlerts::showUpgradeErrorAlert(const QString& text)
{
    // The sync manager is looked up when the button is pressed; if that feature is absent, the
    // press starts nothing.
    const AlertListener sync(this, [this] {
        if (ISyncManager* manager = state().feature<ISyncManager>())
            manager->startSync();
    });
    // Closing by the icon ends the sync, so the sync flag never stays raised.
    const AlertListener abandon(this, [this] {
        if (ISyncManager* manager = state().feature<ISyncManager>())
            manager->abandonSync();
    });
    AlertManager::showAlert(text, state().text(QStringLiteral("global_title_error")),
                            state().text(QStringLiteral("global_button_retry")), sync, true,
                            abandon, false, AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

// True only when the navigator names an active view. No app, no navigator and an empty stack all
// count as "before the first screen", the case in which showRetryAlert leaves no other way out.
bool ErrorAlerts::hasActiveScreen() const
{
    const BexaMobileApp* app = state().app;
    return app && app->viewNavigator() && !app->viewNavigator()->activeViewClass().isEmpty();
}

void ErrorAlerts::retryLastCall()
{
    // The loader goes up before the call is repeated, so a retry that fails at once can still take
    // it down again.
    LoadingManager::showBusyLoader();
    state().config->runRetryTarget();
}

// The tracker records nothing before the first screen has handed it the bus.
void ErrorAlerts::trackError(const QString& code)
{
    if (!m_tracker)
        return;
    const BexaMobileApp* app = state().app;
    const ViewNavigator* navigator = app ? app->viewNavigator() : nullptr;
    const QQuickItem* view = navigator ? navigator->activeView() : nullptr;
    // A view without a viewSection property gives an empty string, as does having no view; both
    // are tracked under LAUNCH_SECTION.
    const QString section = view ? view->property("viewSection").toString() : QString();
    m_tracker->track(
        section.isEmpty() ? LAUNCH_SECTION : section, ERROR_VIEW, TRACK_ERROR,
        {{QStringLiteral("errorCode"), code}, {QStringLiteral("errorURL"), ERROR_URL}});
}

// ---- Log records by report level ---------------------------------------------------------

void ErrorAlerts::onWarning(const Event& event)
{
    if (!m_log || !m_log->reportsLogType(AppConstants::LOG_TYPE_WARN))
        return;
    // Warnings within the delay of each other give one record, the first.
    const QVariantMap fault = event.dataMap();
    m_pendingWarning = Scheduler::current().after(ERROR_DELAY_MS, this, [this, fault] {
        // Whether the record is sent or handed to setLogContent depends on the connection when the
        // delay ends, not when the warning came.
        if (state().isOnline())
            m_log->sendAppLog(fault);
        else
            m_log->setLogContent(fault);
        Scheduler::current().cancel(m_pendingWarning);
        m_pendingWarning = 0;
    });
}

void ErrorAlerts::onRequestLog(const Event& event)
{
    // The flag tells the two directions apart: true for a request, false for the response below.
    // Both are written only when the report level includes information records.
    if (m_log && m_log->reportsLogType(AppConstants::LOG_TYPE_INFO))
        m_log->sendInfoLog(LogEvent::logData(event).toMap(), true);
}

void ErrorAlerts::onResponseLog(const Event& event)
{
    if (m_log && m_log->reportsLogType(AppConstants::LOG_TYPE_INFO))
        m_log->sendInfoLog(LogEvent::logData(event).toMap(), false);
}

// There is no native logging extension here: the record goes to the log service through the
// service client, masked like every other logged copy.
void ErrorAlerts::onSendLogToNative(const Event& event)
{
    if (m_log)
        m_log->saveLog(LogMasker::maskValue(LogEvent::logData(event)).toMap());
}

// ---- Alerts shown at once ----------------------------------------------------------------

void ErrorAlerts::onAppNotSupported()
{
    // Each of these handlers first takes the busy loader down, since the event that brings the
    // alert also ends the work the loader stood for.
    LoadingManager::hideBusyLoader();
    AlertManager::showAlert(state().text(QStringLiteral("error_app_upgrade_required")),
                            state().text(QStringLiteral("error_app_upgrade_hdr")),
                            state().text(QStringLiteral("error_app_upgrade_btn")),
                            AlertListener(this, [this] { openStorePage(); }), false);
}

void ErrorAlerts::onGetNewApp()
{
    LoadingManager::hideBusyLoader();
    AlertManager::showAlert(state().text(QStringLiteral("tva_err_body_msg")),
                            state().text(QStringLiteral("tva_err_hdr")),
                            state().text(QStringLiteral("tva_err_cta_getnewapp")),
                            AlertListener(this, [this] { openStorePage(); }), false, {}, false,
                            AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

// The store address comes from the settings file; the opener lets only web addresses out.
void ErrorAlerts::openStorePage()
{
    const AppConfigVO* settings = state().config->settings();
    // The settings may not be loaded yet; the button then opens nothing.
    if (!settings)
        return;
    const QString address = Utils::isAndroid() ? settings->androidAppURL : settings->iosAppURL;
    UrlOpener::current().openUrl(QUrl(address));
}

void ErrorAlerts::onDataNotFound(const Event& event)
{
    LoadingManager::hideBusyLoader();
    const QVariantMap data = event.dataMap();
    QString message = data.value(QStringLiteral("message")).toString();
    // errCd wins whenever the key is present, even with an empty value; code is read only when
    // errCd is absent.
    const QString code = data.contains(QStringLiteral("errCd"))
                             ? data.value(QStringLiteral("errCd")).toString()
                             : data.value(QStringLiteral("code")).toString();
    // The event's own message goes in as an argument and stays as it is when there is no code or
    // no language model. The lookup also depends on whether the user is a representative.
    if (!code.isEmpty() && state().language)
        message =
            state().language->getErrorMsgByCode(code, message, state().config->userVO().isRep);
    AlertManager::showAlert(message, state().text(QStringLiteral("global_title_error")),
                            state().text(QStringLiteral("global_button_ok")));
}

void ErrorAlerts::onKveError()
{
    LoadingManager::hideBusyLoader();
    AlertManager::showAlert(state().text(QStringLiteral("KVE_rep_logon_error")),
                            state().text(QStringLiteral("global_title_error")));
}

void ErrorAlerts::onGatewayFault(const Event& event)
{
    LoadingManager::hideBusyLoader();
    AlertManager::showAlert(event.dataMap().value(QStringLiteral("message")).toString(),
                            state().text(QStringLiteral("global_title_error")));
}

// The silent sign-in of the token renewal was refused: the representative signs in again.
void ErrorAlerts::onLoginFailure(const Event& event)
{
    LoadingManager::hideBusyLoader();
    const QVariantMap data = event.dataMap();
    // Any other error code ends here with only the loader hidden; the sign-in screen is for a 401
    // alone.
    if (data.value(QStringLiteral("errorCode")).toString() != ErrorConstants::CODE_401)
        return;
    // The overlays are told to close before the sign-in view is pushed, so that none stays open
    // over it. The view receives the failure flag and the server's message as its data.
    state().bus->dispatch(PopOverViewEvent(PopOverViewEvent::POP_OVERVIEW_CLOSE));
    if (state().app && state().app->viewNavigator())
        state().app->viewNavigator()->pushView(
            QStringLiteral("RepLoginView"),
            QVariantMap{{QStringLiteral("loginPasswordFail"), true},
                        {QStringLiteral("msg"), data.value(QStringLiteral("msg"))}});
}
