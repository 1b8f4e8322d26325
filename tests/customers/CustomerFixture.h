/*
 * Runs the customer models of a test against a loopback gateway and records what they raise on the
 * event bus. The constructor prepares storage, clock, gateway and probe address, then build()
 * makes the bus, the recorder and the context, adds the beans, starts the context, connects both
 * databases and fills in the user. A test checks ready() first, triggers requests through the
 * models, waits with settle() and reads the raised events with outcome(). restart() runs build()
 * again while storage, clock and gateway live on, so a test can see what was persisted.
 */
#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/DeviceInfoModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "customers/model/CustomerDetailsModel.h"
#include "customers/model/CustomerModel.h"
#include "customers/model/ValidateCustomerModel.h"
#include "launch/model/ICustomerSyncMark.h"
#include "launch/model/ISyncModel.h"
#include "profile/model/RepProfileModel.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

// The gateway's addresses and versions, the sync marks and the analytics records, as the
// customer models read and write them.
class FakeCustomerSources : public Bean,
                            public IServiceDirectory,
                            public ISyncState,
                            public ISyncModel,
                            public ICustomerSyncMark,
                            public IPageLoadTracker {
public:
    // Set by build() to the gateway's root before the context starts; a service id such as
    // "GetCustomerDetails" then becomes the path "/GetCustomerDetails" there.
    QString baseUrl;
    // A member, unlike the public version's literal, so a test can change it between requests.
    QString privateVersion = QStringLiteral("2.1");
    bool syncing = false;
    bool customerUpSync = false;
    // Starts as true so that a model's setAllCustomerSync(false) is visible; a call with true
    // leaves no trace.
    bool allCustomerSync = true;
    QList<QVariantMap> hits;

    QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString&) const override { return privateVersion; }
    QString getAPIPublicVersion(const QString&) const override { return QStringLiteral("1.3"); }
    bool checkAPI(const QString&) const override { return true; }
    bool isSyncing() const override { return syncing; }
    // Takes an int, and 1 alone means syncing: 0, 2 or -1 all give false.
    void setIsSyncing(int value) override { syncing = value == 1; }
    bool isStartSync() const override { return false; }
    void setIsStartSync(bool) override {}
    int zantSync() const override { return 0; }
    bool customerSyncing() const override { return customerUpSync; }
    void setAllCustomerSync(bool value) override { allCustomerSync = value; }
    void track(const QString&, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        // view and action are inserted after the copy, so they replace entries that data holds
        // under the same keys. The first argument is dropped.
        QVariantMap hit = data;
        hit.insert(QStringLiteral("view"), view);
        hit.insert(QStringLiteral("action"), action);
        hits.append(hit);
    }
};

// Both customer models against a loopback gateway, with a signed-in representative, real
// encrypted storage and a network that is up unless the test says otherwise.
class CustomerFixture {
public:
    // addBeans: more beans of the test, added before the context starts.
    explicit CustomerFixture(bool online = true, std::function<void(Context&)> addBeans = {})
        : m_online(online)
        , m_addBeans(std::move(addBeans))
    {
        // Made before the gateway, so time() has a clock to return even after the early return
        // below.
        m_storage = std::make_unique<TempAppStorage>();
        m_time = std::make_unique<FakeTime>();
        gateway = std::make_unique<FakeGateway>();
        // On failure m_ready stays false and the bus, the context and the model pointers stay
        // null, so a test must check ready() before it touches them.
        if (!gateway->start())
            return;
        // The probe page is served before build(), which waits for the network manager to report a
        // connection.
        if (online)
            gateway->serve(QStringLiteral("/probe"),
                           FakeGateway::Response::text("<html/>", 200, "text/html"));
        // Any answer, a 404 too, proves a network: offline, the probe meets a closed port.
        Settings::setOverride(QStringLiteral("networkProbeUrl"),
                              online ? gateway->url(QStringLiteral("/probe")).toString()
                                     : QStringLiteral("http://127.0.0.1:9/probe"));
        build();
    }
    // A new run of the app on the same storage: the models are made again, nothing is read.
    void restart()
    {
        // The context goes first because its beans and the recorder were made on this bus; the bus
        // goes last. Pointers a test copied from the old context are stale afterwards.
        context.reset();
        recorder.reset();
        bus.reset();
        build();
    }
    // The overrides are static and would otherwise carry this probe address into the next test.
    ~CustomerFixture() { Settings::clearOverrides(); }

    bool ready() const { return m_ready; }
    // The virtual clock and scheduler the models and overlays run on.
    FakeTime& time() const { return *m_time; }
    // The requests to the path have been answered and read.
    bool settle(const QString& path, int requests)
    {
        // Two waits, since a request is counted before its reply has been read. The count is
        // cumulative: after one earlier request to the path, settle(path, 1) passes the first wait
        // at once, so a second request needs 2. The limit of 5 seconds applies to each wait.
        return QTest::qWaitFor([&] { return gateway->requestCount(path) >= requests; }, 5000) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }
    // The type strings of the events of these classes, in order.
    QStringList outcome(const QStringList& classes) const
    {
        // The class is matched but only the type string is returned, so two classes that share a
        // type string look alike in the result.
        QStringList types;
        for (const Event& event : recorder->events()) {
            if (classes.contains(event.key().eventClass))
                types << event.type();
        }
        return types;
    }
    static QJsonObject member(const FakeGateway::Request& request, const QString& root)
    {
        // A root that is absent or not an object gives an empty object, so a wrong body shows up
        // as a failed comparison.
        return request.json().object().value(root).toObject();
    }

    void build()
    {
        // The recorder is attached before any bean exists, so events raised while the context
        // starts are recorded too.
        bus = std::make_unique<EventBus>();
        recorder = std::make_unique<BusRecorder>(*bus);
        context = std::make_unique<Context>(*bus);
        Context& c = *context;
        sources = c.add<FakeCustomerSources>(QStringLiteral("sources"));
        sources->baseUrl = gateway->url(QString()).toString();
        local = c.add<LocalDataModel>(QStringLiteral("localModel"));
        encrypted = c.add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        // The real network manager on a fake change notifier: a test does not depend on the
        // machine's own network changes, while the probe still goes over HTTP.
        c.add<NetworkManager>(
            QStringLiteral("networkManager"),
            std::make_unique<NetworkManager>(std::make_unique<FakeNetworkChangeNotifier>()));
        config = c.add<AppConfigModel>(QStringLiteral("appConfigModel"));
        c.add<LanguageModel>(QStringLiteral("languageModel"));
        renewer = c.add<FakeTokenRenewer>(QStringLiteral("loginModel"));
        c.add<DeviceInfoModel>(QStringLiteral("deviceInfoModel"));
        profile = c.add<RepProfileModel>(QStringLiteral("repProfileModel"));
        customers = c.add<CustomerDetailsModel>(QStringLiteral("customerDetailsModel"));
        model = c.add<CustomerModel>(QStringLiteral("customerModel"));
        validator = c.add<ValidateCustomerModel>(QStringLiteral("validatecustomermodel"));
        // Runs on every build(), so restart() adds the test's beans again. The pointers above are
        // set by now, but the databases are not connected yet.
        if (m_addBeans)
            m_addBeans(c);
        c.start();
        // If the first database fails to connect, the second is not tried.
        m_ready = local->connect() && encrypted->connect();
        // The user is filled in after start(), so code that runs during the start does not see
        // these values.
        config->setSettings(AppConfigVO());
        UserVO& user = config->userVO();
        user.isRep = 1;
        user.acctNr = QStringLiteral("A77");
        user.userId = QStringLiteral("rep7");
        user.token = QStringLiteral("T0");
        user.marketCode = QStringLiteral("UK");
        user.langCode = QStringLiteral("en");
        // A failed database skips the wait. Offline there is nothing to wait for, so ready() then
        // speaks for the databases alone.
        if (m_online)
            m_ready = m_ready && QTest::qWaitFor([this] {
                          return context->get<NetworkManager>()->hasNetworkConnection();
                      });
    }

    std::unique_ptr<FakeGateway> gateway;
    std::unique_ptr<EventBus> bus;
    std::unique_ptr<BusRecorder> recorder;
    std::unique_ptr<Context> context;
    // These pointers do not own their beans. Each build() sets them anew, so read them through the
    // fixture after a restart().
    FakeCustomerSources* sources = nullptr;
    LocalDataModel* local = nullptr;
    EncryptedLocalDataModel* encrypted = nullptr;
    AppConfigModel* config = nullptr;
    FakeTokenRenewer* renewer = nullptr;
    RepProfileModel* profile = nullptr;
    CustomerDetailsModel* customers = nullptr;
    CustomerModel* model = nullptr;
    ValidateCustomerModel* validator = nullptr;

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeTime> m_time;
    bool m_online = true;
    std::function<void(Context&)> m_addBeans;
    bool m_ready = false;
};
