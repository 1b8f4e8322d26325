#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/ISyncState.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/service/IServiceDirectory.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

// The services as the gateway serves them, each with the private version a test gives it.
class FakeOrderSources : public Bean, public IServiceDirectory, public ISyncState {
public:
    QString baseUrl;
    bool syncing = false;
    QHash<QString, QString> versions;
    // Services answered from the package, as in demonstration mode.
    QSet<QString> packaged;

    QString getServiceURL(const QString& id) const override
    {
        return packaged.contains(id) ? "assets/json/" + id + ".json" : baseUrl + "/" + id;
    }
    QString getAPIKey(const QString& id) const override { return "key-" + id; }
    QString getAPIPrivateVersion(const QString& id) const override
    {
        return versions.value(id, QStringLiteral("1"));
    }
    QString getAPIPublicVersion(const QString&) const override { return "1"; }
    bool checkAPI(const QString&) const override { return true; }
    bool isSyncing() const override { return syncing; }
};

// A plain database, the configuration of a signed-in representative of market UK, a gateway
// on loopback and virtual time, with the model under test added by the test.
struct PendingOrdersFixture {
    TempAppStorage storage;
    FakeTime time{QDateTime(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC)};
    FakeGateway gateway;
    EventBus bus;
    BusRecorder recorder{bus};
    Context context{bus};
    FakeOrderSources* sources = nullptr;
    LocalDataModel* local = nullptr;
    AppConfigModel* config = nullptr;
    FakeTokenRenewer* renewer = nullptr;
    // Adds the beans a test needs besides the model, before the context starts.
    std::function<void(Context&)> addBeans;

    template <class Model>
    Model* start(const QString& beanId)
    {
        if (!gateway.start())
            return nullptr;
        sources = context.add<FakeOrderSources>("sources");
        sources->baseUrl = gateway.url("").toString();
        local = context.add<LocalDataModel>("localModel");
        auto* encrypted = context.add<EncryptedLocalDataModel>("encryptLocalModel");
        config = context.add<AppConfigModel>("appConfigModel");
        context.add<CodeLookupConfigModel>("codeLookupConfigModel");
        context.add<LanguageModel>("languageModel");
        renewer = context.add<FakeTokenRenewer>("loginModel");
        Model* model = context.add<Model>(beanId);
        if (addBeans)
            addBeans(context);
        context.start();
        if (!local->connect() || !encrypted->connect())
            return nullptr;
        AppConfigVO settings;
        settings.fullRepOrdering = QVariant::fromValue(FullRepOrderingVO());
        config->setSettings(settings);
        UserVO& user = config->userVO();
        user.marketCode = "UK";
        user.langCode = "en";
        user.userId = "rep7";
        user.acctNr = "A77";
        user.token = "T0";
        AppConstants::API_ERROR_CODE = "001";
        return model;
    }

    const FullRepOrderingVO& block() { return *config->settings()->fullRepOrderingBlock(); }
    template <typename T>
    void setBlockField(T FullRepOrderingVO::*field, const std::type_identity_t<T>& value)
    {
        config->setFullRepOrderingSetting(field, value);
    }

    // Waits for n requests and for their answers to be read.
    bool settle(int requests)
    {
        return gateway.waitForRequests(requests) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }

    // As settle, with virtual time running on, so that an answer that never comes times out.
    bool settleTimingOut(int requests)
    {
        return gateway.waitForRequests(requests) &&
               QTest::qWaitFor(
                   [this] {
                       time.advance(100);
                       return !BaseService::isServiceConnecting();
                   },
                   5000);
    }

    // The names of the events raised, in order.
    QStringList outcome() const
    {
        QStringList names;
        for (const Event& event : recorder.events())
            names << event.type();
        return names;
    }
};
