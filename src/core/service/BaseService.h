#pragma once

#include "core/context/Bean.h"
#include "core/utils/LoggingText.h"
#include "ServiceFailure.h"
#include "ServiceRequest.h"
#include "ServiceResult.h"

#include <QString>
#include <QVariant>

// Base of every model that talks to a service. Each call is one HTTP request (or one packaged
// file in demonstration mode); its outcome comes back in onResult, with the body of any HTTP
// answer whatever the status, or in onError when no answer came. What the body means is the
// model's business. Requests are written to the debug log and announced for the remote log,
// always with credential values masked.
class BaseService : public Bean {
    Q_OBJECT
public:
    static inline const QString POST = QStringLiteral("POST");
    static inline const QString GET = QStringLiteral("GET");
    static inline const QString PUT = QStringLiteral("PUT");

    explicit BaseService(QObject* parent = nullptr);
    // Calls still in flight are dropped without an outcome.
    ~BaseService() override;

    // Sends values (a map or JSON object: the envelope) as the JSON body with
    // "Content-Type: application/json"; with GET they become the URL-encoded query instead.
    // idleTimeoutMs -1 takes the setting "httpIdleTimeoutMs". Returns the id of the request
    // that the outcome will carry.
    quint64 read(const QString& url, const QVariant& values = {}, const QString& method = POST,
                 int idleTimeoutMs = -1,
                 ServiceRequest::Limit limit = ServiceRequest::Limit::Answer);
    // PUT of body as JSON; neither logged nor announced.
    quint64 write(const QString& url, const QVariant& body = {});
    // A plain GET of an XML file, or a packaged file by its "assets/" path.
    quint64 loadXML(const QString& url,
                    ServiceRequest::Limit limit = ServiceRequest::Limit::Answer);

    // Token renewal calls this once a new token is stored for this model.
    virtual void refreshToken() {}
    // The outage check calls this when a check this model asked for found no outage.
    virtual void checkOutage() {}

    // The last call sent; each call replaces it.
    const ServiceRequest& currentRequest() const { return m_current; }
    bool isCurrent(const ServiceRequest& request) const { return request.id == m_current.id; }
    // The action the model tagged its calls with; each request keeps the one it was sent under.
    const QString& currentAction() const { return m_currentAction; }
    // The parsing step that runs, for the debug log when an answer cannot be read.
    const QString& lastAction() const { return m_lastAction; }
    // The body of the last answer, in logging form.
    const QString& lastEventData() const { return m_lastEventData.text(); }

    // Whether any model has a call in flight.
    static bool isServiceConnecting();

protected:
    void setCurrentAction(const QString& action) { m_currentAction = action; }
    void setLastAction(const QString& action) { m_lastAction = action; }

    // Overrides call the base first: it keeps lastEventData, fills the log's last-answer slot
    // and announces LogEvent::SAVE_RESPONSE_LOG {request, response: {target: {data}}}, data the
    // body as a LoggingText, masked only by the log that writes it.
    virtual void onResult(const ServiceResult& result);
    // Overrides call the base first: it fills the log's last-answer slot with the failure.
    virtual void onError(const ServiceFailure& failure);
    // A hook that threw; the outcome is then lost for the model.
    virtual void onHookException(const ServiceRequest& request, const QString& message);

private:
    ServiceRequest newRequest(ServiceRequest::Kind kind, const QString& url, const QString& method);
    quint64 send(ServiceRequest request);
    void sendHttp(const ServiceRequest& request);
    void deliverPackaged(const ServiceRequest& request);
    void deliverLater(const ServiceFailure& failure);
    void notSent(const ServiceRequest& request, const QString& why);
    void finishWithResult(const ServiceResult& result);
    void finishWithFailure(const ServiceFailure& failure);
    void callEnded();
    static void logRequest(const ServiceRequest& request);
    static void announceRequest(const ServiceRequest& request);

    ServiceRequest m_current;
    QString m_currentAction;
    QString m_lastAction;
    LoggingText m_lastEventData;
    int m_inFlight = 0;
};
