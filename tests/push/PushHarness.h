#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "core/service/IServiceDirectory.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakePlatformInfo.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The service directory of the push tests: every service on the fake gateway.
class PushTestDirectory : public Bean, public IServiceDirectory {
public:
    QString baseUrl;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return "2.1"; }
    QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
    bool checkAPI(const QString&) const override { return true; }
};

// A gateway model under test on real app storage, a loopback gateway and virtual time, with
// a UK user. Add the model's own beans with add() before start().
class PushHarness {
public:
    PushHarness()
    {
        PersistenceModel::unload();
        gateway = std::make_unique<FakeGateway>();
        started = gateway->start();
        recorder = std::make_unique<BusRecorder>(bus);
        context = std::make_unique<Context>(bus);
        directory = context->add<PushTestDirectory>("sources");
        directory->baseUrl = gateway->url("").toString();
        context->add<LocalDataModel>("localModel");
        config = context->add<AppConfigModel>("appConfigModel");
        context->add<ServiceURLModel>("serviceURLModel");
    }
    ~PushHarness()
    {
        context.reset();
        PersistenceModel::unload();
        Settings::setOverride("httpIdleTimeoutMs", QVariant());
    }

    template <class T>
    T* add(const char* id)
    {
        return context->add<T>(id);
    }

    void start()
    {
        context->start();
        config->setSettings(AppConfigVO());
        UserVO& user = config->userVO();
        user.marketCode = "UK";
        user.langCode = "en";
        user.acctNr = "A77";
        user.userId = "U1";
        user.token = "T0";
    }

    // Waits until n requests in all have arrived and every answer was read; a hanging answer
    // runs into the idle time-out on the virtual clock.
    bool settle(int requests)
    {
        if (!gateway->waitForRequests(requests))
            return false;
        return QTest::qWaitFor(
            [this] {
                time.advance(100);
                return !BaseService::isServiceConnecting();
            },
            5000);
    }

    TempAppStorage storage;
    FakeTime time;
    FakePlatformInfo platform;
    std::unique_ptr<FakeGateway> gateway;
    bool started = false;
    EventBus bus;
    std::unique_ptr<BusRecorder> recorder;
    std::unique_ptr<Context> context;
    PushTestDirectory* directory = nullptr;
    AppConfigModel* config = nullptr;
};
