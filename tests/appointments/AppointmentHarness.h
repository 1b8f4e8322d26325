/*
 * Provides the fixture for tests of appointment models: a fake gateway, an event bus with a
 * recorder, and a container with the test configuration, the application configuration and the
 * model under test. A test may add further beans to the context, then calls start(), and uses the
 * raw pointers after that. Service addresses are built from the gateway's address, so requests
 * land on the fake gateway, where sentEnvelope() reads them back.
 */
#pragma once

#include "configuration/model/AppConfigModel.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/IRepProfileSource.h"
#include "core/service/IErrorTexts.h"
#include "core/service/IServiceDirectory.h"
#include "core/service/IUserSession.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

// The configuration's side of the appointment services: addresses on the fake gateway, a
// session of the market the test picks, error texts by code and the representative's account
// type. Added to the container before the real configuration, which holds the form's extras.
class AppointmentConfig : public Bean,
                          public IServiceDirectory,
                          public IUserSession,
                          public IErrorTexts,
                          public IRepProfileSource {
public:
    // Filled by start() without a trailing slash, because getServiceURL() puts its own slash
    // before the service name.
    QString baseUrl;
    QString market = "UK";
    QString currentToken = "T1";
    QString accountType = "REP";
    QHash<QString, QString> texts;

    // Demonstration mode: the packaged answers.
    bool packaged = false;

    QString getServiceURL(const QString& id) const override
    {
        // For "selfAppointment" this gives baseUrl + "/selfAppointment", or
        // "assets/json/selfAppointment.json" when packaged is set.
        return packaged ? "assets/json/" + id + ".json" : baseUrl + "/" + id;
    }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.0"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
    bool checkAPI(const QString&) const override { return true; }

    QString marketCode() const override { return market; }
    QString langCode() const override { return "en"; }
    QString userId() const override { return "rep7"; }
    QString acctNr() const override { return "A77"; }
    QString token() const override { return currentToken; }
    // A stored token replaces "T1", and token() returns it from then on.
    void storeToken(const QString& token) override { currentToken = token; }
    QString zantRolloutComplete() const override { return {}; }

    QString getErrorMsgByCode(const QString& code, const QString& fallback, int,
                              const QString& field) const override
    {
        // An entry for code "5" and field "frstNm" has to be stored under "5/frstNm". Without an
        // entry the caller's fallback comes back.
        return texts.value(code + "/" + field, fallback);
    }

    QString acctTyp() const override { return accountType; }
    QDateTime campaignEndDt() const override { return {}; }
    QString currSlsCmpgnNr() const override { return {}; }
    QString notedCurrSlsCmpgnNr() const override { return {}; }
};

inline QByteArray jsonOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The body of the n-th request to a service, below its one envelope key.
inline QJsonObject sentEnvelope(const FakeGateway& gateway, const QString& service,
                                const QString& envelope, int index = -1)
{
    const QList<FakeGateway::Request> sent = gateway.requestsTo("/" + service);
    if (sent.isEmpty())
        return {};
    // A negative index takes the newest request. Otherwise 0 is the oldest, and the index must be
    // below the number received.
    const FakeGateway::Request& request = index < 0 ? sent.last() : sent.at(index);
    return request.json().object().value(envelope).toObject();
}

// Container, bus and gateway of one test of an appointment model.
template <class Model>
struct AppointmentHarness {
    // Members are destroyed in reverse order, so the context and the recorder go before the bus
    // they were built on. Keep the bus declared above both.
    std::unique_ptr<FakeGateway> gateway = std::make_unique<FakeGateway>();
    std::unique_ptr<EventBus> bus = std::make_unique<EventBus>();
    std::unique_ptr<BusRecorder> recorder = std::make_unique<BusRecorder>(*bus);
    std::unique_ptr<Context> context = std::make_unique<Context>(*bus);
    // These three stay null until start() has got the gateway running.
    AppointmentConfig* config = nullptr;
    AppConfigModel* appConfig = nullptr;
    Model* model = nullptr;

    bool start(const QString& id)
    {
        if (!gateway->start())
            return false;
        config = context->add<AppointmentConfig>("config");
        appConfig = context->add<AppConfigModel>("appConfigModel");
        model = context->add<Model>(id);
        context->start();
        config->baseUrl = gateway->url("").toString();
        // A trailing slash would turn the request path into "//selfAppointment", which differs
        // from the "/selfAppointment" that tests serve.
        if (config->baseUrl.endsWith('/'))
            config->baseUrl.chop(1);
        return true;
    }
};
