#pragma once

#include "account/model/LoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/service/GatewayModel.h"
#include "core/service/IServiceDirectory.h"
#include "core/utils/Utils.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QFile>
#include <QJsonObject>
#include <QTest>

#include <memory>

// The service map of the test: every id on the fake gateway, keys and versions by id.
class FakeDirectory : public Bean, public IServiceDirectory {
public:
    QString baseUrl;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString& id) const override
    {
        return id == "login" ? "3.1" : "9.0";
    }
    QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
    bool checkAPI(const QString&) const override { return true; }
};

// A signed-in service model as the features write theirs: one call that renews its token on
// "600", counting what reaches it.
class SignedInModel : public GatewayModel {
public:
    QString serviceId;
    int answers = 0;
    int refusals = 0;
    int refreshes = 0;

    void load() { call(GatewayCall("load", serviceId, "req").answeredAs("resp").asSignedIn()); }
    void refreshToken() override
    {
        ++refreshes;
        GatewayModel::refreshToken();
    }

protected:
    void onAnswer(const GatewayAnswer&) override { ++answers; }
    void onRefused(const GatewayAnswer& answer) override
    {
        ++refusals;
        GatewayModel::onRefused(answer);
    }
};

// The login model with the real configuration and translations holders, both local databases
// in a temporary app storage, the fake gateway over loopback HTTP and virtual time. The user
// record holds a signed-in representative.
class LoginFixture {
public:
    LoginFixture()
    {
        QVERIFY(gateway.start());
        Utils::enableLog = true;
        LogModel::dispatcher = &bus;
        context = std::make_unique<Context>(bus);
        directory = context->add<FakeDirectory>("directory");
        directory->baseUrl = gateway.url("").toString();
        encrypted = context->add<EncryptedLocalDataModel>("encryptLocalModel");
        plain = context->add<LocalDataModel>("localModel");
        config = context->add<AppConfigModel>("appConfigModel");
        context->add<LanguageModel>("languageModel");
        login = context->add<LoginModel>("loginModel");
        first = context->add<SignedInModel>("repProfileModel");
        first->serviceId = "getRepInfo";
        second = context->add<SignedInModel>("customerModel");
        second->serviceId = "getCustomers";
        context->start();
        QVERIFY(encrypted->connect());
        QVERIFY(plain->connect());
        config->setSettings(AppConfigVO());
        UserVO& user = config->userVO();
        user.marketCode = "AU";
        user.langCode = "en";
        user.userId = "rep7";
        user.password = "stored-pass";
        user.acctNr = "A77";
        user.token = "tok-old";
    }

    ~LoginFixture()
    {
        context.reset();
        LogModel::dispatcher = nullptr;
        Utils::enableLog = false;
        LoginModel::CALL_FROM.clear();
    }

    // Answers the requests to a path with the responses in turn, the last one from then on.
    void serve(const QString& path, QList<FakeGateway::Response> responses)
    {
        gateway.handle(path, [responses](const FakeGateway::Request&) mutable {
            return responses.size() > 1 ? responses.takeFirst() : responses.first();
        });
    }

    // The fields of a request's one envelope.
    static QJsonObject fieldsOf(const FakeGateway::Request& request, const QString& envelope)
    {
        return request.json().object().value(envelope).toObject();
    }

    QString debugLog() const
    {
        QFile file(storage.filePath("log.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The app-wide data and error events, in order.
    QList<Event> outcomeEvents() const
    {
        QList<Event> found;
        for (const Event& event : recorder.events()) {
            if (event.eventClass() == "AppDataEvent" || event.eventClass() == "AppErrorEvent")
                found << event;
        }
        return found;
    }
    // Their types.
    QStringList outcomes() const
    {
        QStringList types;
        for (const Event& event : outcomeEvents())
            types << event.type();
        return types;
    }

    bool idle() const { return !BaseService::isServiceConnecting(); }

    TempAppStorage storage;
    FakeTime time;
    FakeGateway gateway;
    EventBus bus;
    BusRecorder recorder{bus};
    std::unique_ptr<Context> context;
    FakeDirectory* directory = nullptr;
    EncryptedLocalDataModel* encrypted = nullptr;
    LocalDataModel* plain = nullptr;
    AppConfigModel* config = nullptr;
    LoginModel* login = nullptr;
    SignedInModel* first = nullptr;
    SignedInModel* second = nullptr;
};
