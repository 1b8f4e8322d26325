#pragma once

#include "ControllerPart.h"
#include "core/model/LogModel.h"
#include "core/time/Scheduler.h"

#include <QList>
#include <QVariantMap>

class Event;
class IPageLoadTracker;

// The app-wide error events turned into what the user and support staff see: one alert with
// its code ("{N001}" offline, "{A" + the failing call's code + "}" online, "C001" for analytics
// only), Retry where the caller asked for it, a remote log record sent at once or queued while
// offline, and an analytics error record. Also the warning and request/answer log records by
// the market's report level, and the alerts of the not-supported, service-error, KVE and 401
// paths.
//
// Only the three error kinds and the warning log wait ERROR_DELAY_MS; the other alerts show at
// once. Failures within ERROR_DELAY_MS of each other give one alert, the first: every pending
// error alert is cancelled when one fires. The warning log keeps its own delay, so a warning
// never swallows an error alert (nor leaves the busy overlay up).
class ErrorAlerts : public ControllerPart {
    Q_OBJECT
public:
    static constexpr int ERROR_DELAY_MS = 3000;

    enum Kind { NetworkFailure, StartupFailure, ResultError, SetupError };

    // Analytics of every error record: the view and the error's address text.
    static inline const QString ERROR_VIEW = QStringLiteral("AddCustomerPopOverView");
    static inline const QString ERROR_URL = QStringLiteral("Unexpected Error");
    static inline const QString TRACK_ERROR = QStringLiteral("trackError");
    static inline const QString LAUNCH_SECTION = QStringLiteral("Launch");

    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // The error alert routine of one failure, now; event is null for a set-up failure.
    // apiErrorCode is the failing call's code as it was when the failure was reported, at the
    // last request and outcome of that moment (the log record is made from them).
    void checkNetworkConnection(Kind kind, const Event* event, const QString& apiErrorCode)
    {
        checkNetworkConnection(kind, event, apiErrorCode, LogModel::failureContext());
    }
    void checkNetworkConnection(Kind kind, const Event* event, const QString& apiErrorCode,
                                const LogModel::FailureContext& at);

private:
    void later(Kind kind, const Event& event);
    void cancelPendingAlerts();
    void log(Kind kind, const Event* event, bool online, const LogModel::FailureContext& at);
    void showAlertByKind(Kind kind, const Event* event, const QString& text, QString& code);
    void showUnreadableAnswerAlert(const QVariantMap& record);
    void showRetryAlert(const QString& text);
    void showSetupErrorAlert(const QString& title, const QString& retryLabel);
    void showUpgradeErrorAlert(const QString& text);
    void retryLastCall();
    bool hasActiveScreen() const;
    void trackError(const QString& code);

    void onWarning(const Event& event);
    void onRequestLog(const Event& event);
    void onResponseLog(const Event& event);
    void onSendLogToNative(const Event& event);
    void onAppNotSupported();
    void onGetNewApp();
    void onDataNotFound(const Event& event);
    void onKveError();
    void onGatewayFault(const Event& event);
    void onLoginFailure(const Event& event);
    void openStorePage();

    LogModel* m_log = nullptr;
    // What Retry of the pending set-up error alert runs; empty when the set-up cannot go on.
    std::function<void()> m_setupRetry;
    IPageLoadTracker* m_tracker = nullptr;
    QList<Scheduler::Handle> m_pendingAlerts;
    Scheduler::Handle m_pendingWarning = 0;
};
