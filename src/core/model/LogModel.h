#pragma once

#include "core/events/EventBus.h"
#include "core/model/LastOutcome.h"
#include "core/service/BaseService.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Event;
class IRemoteLogSettings;
class IRepProfileSource;
class ISavedCustomer;
class IServiceDirectory;
class IUserSession;
class NetworkManager;

// The remote log service ("save"): diagnostic records with the market, app, platform, user and
// device of the moment, sent one request each as {"logMsg": record}.
//
// The model decides nothing about when to report: the application controller calls it on the
// app-wide failure events and the service client's announcements (LogEvent), after testing
// reportsLogType() and the network. Records made while offline go to the queue "logContent"
// of the key/value store and are sent in order, one at a time, whenever the network is reported
// reachable. A record leaves the queue only once the service answered it; a transport failure
// stops the drain and keeps that record and the ones after it for the next reachable status.
// The queue holds at most the settings' "remoteLogQueueMaxEntries" records and
// "remoteLogQueueMaxBytes" bytes (as JSON); the oldest records make room.
class LogModel : public BaseService {
    Q_OBJECT
public:
    // The current action while the queue drains.
    static inline const QString SAVE_LOG_CONTENT = QStringLiteral("save_log_content");
    // Key/value store key of the queue.
    static inline const QString LOG_CONTENT = QStringLiteral("logContent");
    static inline const QString ERROR_LOC_API = QStringLiteral("API");
    static inline const QString ERROR_LOC_DATA = QStringLiteral("DATA");
    static inline const QString ERROR_LOC_APP = QStringLiteral("APP");

    // The bus on which the service client announces requests and answers (LogEvent); set by
    // the application controller when it opens the first screen. Nothing is announced before.
    static inline QPointer<EventBus> dispatcher;

    // The last request sent with read whose body does not hold "logMsg":
    // {url, data: the body (for a GET the encoded query values) in logging form}.
    static inline QVariantMap LOG_REQUEST_OBJECT;
    // The last outcome that passed a base hook: an answer {target: {data: its body in logging
    // form}}, or a transport failure {errorID, text}.
    static inline LastOutcome LOG_RESPONSE_OBJECT;

    // The two slots as they were when a failure happened: its record is made from them,
    // whatever was sent or answered while the record waited.
    struct FailureContext {
        QVariantMap request;
        QVariantMap response;
    };
    static FailureContext failureContext() { return {LOG_REQUEST_OBJECT, LOG_RESPONSE_OBJECT}; }

    using BaseService::BaseService;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Whether the market's report level asks for records of that log type: errors always,
    // warnings at "WARN" and "INFO", requests and answers at "INFO"; without market settings
    // only errors.
    bool reportsLogType(const QString& logType) const;

    // Sends a ready-made entry (logTyp, errLoc, errCd, logDesc, objNm, fnctnNm, cntxt).
    void saveLog(const QVariantMap& entry);
    // The last call's transport failure; nothing when no request was sent yet.
    void sendAPIErrorLog() { sendAPIErrorLog(failureContext()); }
    void sendAPIErrorLog(const FailureContext& at);
    // An answer that could not be used, from its fault description {errCode, desc, className,
    // functionName}; nothing before the first answer.
    void sendDataLog(const QVariantMap& fault) { sendDataLog(fault, failureContext()); }
    void sendDataLog(const QVariantMap& fault, const FailureContext& at);
    // An uncaught error of the app, from its fault description.
    void sendAppLog(const QVariantMap& fault);
    // A request {url, data} (isRequest) or an answer {request, response} as announced; an
    // answer's body announced as a LoggingText is masked here, once the record is wanted.
    void sendInfoLog(const QVariantMap& data, bool isRequest = false);
    // Queues a record made offline: without a fault the last call's transport failure, with
    // isData an unusable answer, else an app warning.
    void setLogContent(const QVariantMap& fault = {}, bool isData = false)
    {
        setLogContent(fault, isData, failureContext());
    }
    void setLogContent(const QVariantMap& fault, bool isData, const FailureContext& at);
    // The queued records, oldest first.
    static QVariantList getLogContent();

    // Starts sending the queue when the network is reachable and no drain runs.
    void doLogContentSync();
    // Sends the queued record at the drain's position.
    void saveLogContent();
    void onNetworkStatusChange(const Event& event);

    // The queue was sent completely and nothing was queued since.
    bool isAllLogContentSave = false;
    bool isLogContentSyning() const { return m_isLogContentSyning; }

protected:
    // The service's answers are not read; only a drain's own request moves the drain on.
    void onResult(const ServiceResult& result) override;
    void onError(const ServiceFailure& failure) override;

private:
    void sendNow(const QVariantMap& kind);
    QVariantMap makeRecord(const QVariantMap& kind, const QString& connTyp) const;
    void addIdentity(QVariantMap& record) const;
    QString saveUrl() const;
    void endDrain();
    static void storeQueue(const QVariantList& queue);
    static void keepWithinLimits(QVariantList& queue);
    static void dropDelivered(int count);

    IUserSession* m_session = nullptr;
    IServiceDirectory* m_directory = nullptr;
    IRemoteLogSettings* m_settings = nullptr;
    IRepProfileSource* m_repProfile = nullptr;
    ISavedCustomer* m_customer = nullptr;
    NetworkManager* m_network = nullptr;

    int m_logCounter = 0;
    int m_totalLogs = 0;
    bool m_isLogContentSyning = false;
    quint64 m_drainRequest = 0;
};
