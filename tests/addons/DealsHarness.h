/*
 * Puts the real deals, config, language and local database models into one context and surrounds
 * them with a loopback gateway, a recorder and small fakes. The constructor starts the gateway and
 * builds the context; start() must follow, as it connects the database, fills in the user and
 * waits for the network verdict. A test then works through the public pointers and calls settle()
 * to wait for its requests. restart() swaps the context while storage, gateway, bus and recorder
 * stay.
 */
#pragma once

#include "addons/model/DealsModel.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/NetworkManager.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "core/service/IServiceDirectory.h"
#include "order/model/model/IProdTypeLimitModel.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/model/CounterModel.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The deals' world: a loopback gateway answering "/getDeals" and "/submitDeals", a real plain
// database in a scratch app storage, the real settings and text table, a token renewal the
// test drives, a recorded bus and virtual time.
class DealsHarness {
public:
    class Directory : public Bean, public IServiceDirectory {
    public:
        QString baseUrl;
        // The service id becomes the path, so "getDeals" is asked for at "/getDeals" on the
        // gateway.
        QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
        QString getAPIKey(const QString& id) const override { return "key-" + id; }
        QString getAPIPrivateVersion(const QString&) const override { return "3.0"; }
        QString getAPIPublicVersion(const QString&) const override { return "1.0"; }
        bool checkAPI(const QString&) const override { return true; }
    };

    // Records what analytics is asked to track.
    class Tracker : public Bean, public IPageLoadTracker {
    public:
        struct Record {
            QString section;
            QString view;
            QString action;
            QVariantMap data;
        };
        QList<Record> records;
        void track(const QString& section, const QString& view, const QString& action,
                   const QVariantMap& data) override
        {
            records.append({section, view, action, data});
        }
    };

    // The product-type limits with the "deals" limit the test sets.
    class Limits : public Bean, public IProdTypeLimitModel {
    public:
        // Read on each call, so a test can change it between two steps. The same number is
        // returned for whatever product type is asked about, not just deals.
        double dealsLimit = 999;
        void loadProdTypeLimit() override {}
        ProdTypeLimitVO getProdTypeLimitVO(const QString& prodType) override
        {
            ProdTypeLimitVO limit;
            limit.prodType = prodType;
            limit.prodLimit = dealsLimit;
            return limit;
        }
    };

    DealsHarness()
        : time(QDateTime(QDate(2026, 3, 4), QTime(21, 30), Qt::LocalTime))
    {
        // The persistence model is static; unloading it drops values an earlier harness left in
        // memory.
        PersistenceModel::unload();
        gateway.start();
        // The recorder listens before the context is built, so events raised while the beans are
        // added are caught as well.
        recorder = std::make_unique<BusRecorder>(bus);
        buildContext();
    }

    ~DealsHarness()
    {
        // The beans go first, while the bus, gateway and storage they use still exist, and the
        // persisted values are unloaded after them.
        context.reset();
        PersistenceModel::unload();
    }

    // A new process on the same app storage: the database file stays.
    void restart()
    {
        // The old context is destroyed before the new one is built, so two sets of beans never
        // share the bus and the database file. Pointers to beans copied before this call are no
        // longer valid; the members are set again by buildContext(). The new start is an online
        // one.
        context.reset();
        buildContext();
        QVERIFY(start());
    }

    // The network probe answers (online) or finds nothing listening; waits for its verdict.
    bool start(bool online = true)
    {
        gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
        // Set before the context starts, so that the probe goes to the chosen address. The offline
        // address is on the loopback too, which gives a quick refusal without any outside network.
        Settings::setOverride("networkProbeUrl", online ? gateway.url("/probe").toString()
                                                        : QString("http://127.0.0.1:9/probe"));
        context->start();
        localModel->connect();
        config->setSettings(AppConfigVO());
        UserVO& user = config->userVO();
        user.marketCode = "UK";
        user.langCode = "en";
        user.userId = "R1";
        user.acctNr = "A77";
        user.token = "T0";
        user.isRep = 1;
        const bool probed = QTest::qWaitFor(
            [this] { return recorder->contains(NetworkEvent::NETWORK_CONNECTION_STATUS); }, 5000);
        // Forgets the probe's own request and events, so a test counts from zero.
        gateway.clearRequests();
        recorder->clear();
        // True only if a verdict came within the five seconds and it agrees with the state asked
        // for.
        return probed && network->hasNetworkConnection() == online;
    }

    // Waits until n requests in all were answered and read.
    bool settle(int requests)
    {
        // The number is a total since start(), not an addition: after settle(1), the wait for one
        // more request is settle(2). The second wait covers the time between the request arriving
        // and its answer being read.
        return gateway.waitForRequests(requests) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }

    // Members are destroyed in reverse order, so the storage outlives everything below it, and the
    // bus outlives the recorder and the context that hold on to it.
    TempAppStorage storage;
    FakeTime time;
    FakeGateway gateway;
    EventBus bus;
    std::unique_ptr<BusRecorder> recorder;
    std::unique_ptr<Context> context;
    // Owned by the context; these pointers are valid until it is reset.
    Directory* directory = nullptr;
    LocalDataModel* localModel = nullptr;
    AppConfigModel* config = nullptr;
    LanguageModel* language = nullptr;
    FakeTokenRenewer* renewer = nullptr;
    DealsModel* deals = nullptr;
    Tracker* tracker = nullptr;
    Limits* limits = nullptr;
    NetworkManager* network = nullptr;

private:
    void buildContext()
    {
        context = std::make_unique<Context>(bus);
        directory = context->add<Directory>("directory");
        directory->baseUrl = gateway.url("").toString();
        localModel = context->add<LocalDataModel>("localModel");
        config = context->add<AppConfigModel>("appConfigModel");
        language = context->add<LanguageModel>("languageModel");
        renewer = context->add<FakeTokenRenewer>("tokenRenewer");
        deals = context->add<DealsModel>("dealsModel");
        context->add<CounterModel>("counterModel");
        tracker = context->add<Tracker>("tracker");
        limits = context->add<Limits>("prodTypeLimitModel");
        // Built by hand with a fake change notifier, so the machine's own network changes play no
        // part in the verdict.
        network = context->add<NetworkManager>(
            "networkManager",
            std::make_unique<NetworkManager>(std::make_unique<FakeNetworkChangeNotifier>()));
    }
};
