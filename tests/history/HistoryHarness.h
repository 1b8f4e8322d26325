/*
 * Sets up and tears down the surroundings in which order history models are tested. The
 * constructor starts the gateway, points the service directory at it and registers the shared
 * models; a test then adds its own models to the context and calls start(), which opens the
 * database and fills in settings and user. From there requests travel to the loopback gateway, and
 * settle() waits for their answers to be read. PersistenceModel is unloaded at both ends, so
 * nothing it holds passes from one harness to the next.
 */
#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/service/BaseService.h"
#include "core/service/IServiceDirectory.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/FakeTokenRenewer.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The order history models' world: a loopback gateway answering every service id at
// "/<id>", a real plain database in a scratch app storage, the real settings holder and text
// table, a token renewal the test drives, a recorded bus and virtual time.
class HistoryHarness {
public:
    class Directory : public Bean, public IServiceDirectory {
    public:
        QString baseUrl;
        // With the id "orders" this gives baseUrl followed by "/orders", the path the gateway
        // sees.
        QString getServiceURL(const QString& id) const override { return baseUrl + "/" + id; }
        QString getAPIKey(const QString& id) const override { return "key-" + id; }
        QString getAPIPrivateVersion(const QString&) const override { return "2.1"; }
        QString getAPIPublicVersion(const QString&) const override { return "1.3"; }
        bool checkAPI(const QString&) const override { return true; }
    };

    HistoryHarness()
        : time(QDateTime(QDate(2026, 2, 10), QTime(9, 0), Qt::LocalTime))
    {
        PersistenceModel::unload();
        // The gateway has to be running before its address is copied into the directory further
        // down.
        gateway.start();
        recorder = std::make_unique<BusRecorder>(bus);
        context = std::make_unique<Context>(bus);
        directory = context->add<Directory>("directory");
        directory->baseUrl = gateway.url("").toString();
        localModel = context->add<LocalDataModel>("localModel");
        config = context->add<AppConfigModel>("appConfigModel");
        language = context->add<LanguageModel>("languageModel");
        renewer = context->add<FakeTokenRenewer>("tokenRenewer");
    }

    ~HistoryHarness()
    {
        // The models go first, while the bus, gateway and storage they use still exist, and only
        // then is the persistence state unloaded. Left to member destruction, the context would
        // outlive the unload.
        context.reset();
        PersistenceModel::unload();
    }

    // After the test added its models.
    void start(const FullRepOrderingVO& ordering = FullRepOrderingVO(),
               AppConfigVO settings = AppConfigVO())
    {
        context->start();
        localModel->connect();
        // Replaces any ordering block already inside the settings passed in, so a test hands its
        // block over as the first argument.
        settings.fullRepOrdering = QVariant::fromValue(ordering);
        config->setSettings(settings);
        UserVO& user = config->userVO();
        user.marketCode = "UK";
        user.langCode = "en";
        user.userId = "R1";
        user.acctNr = "A77";
        user.token = "T0";
        user.isRep = 1;
    }

    // Dereferences the block unchecked, so it is valid only after start() has stored one.
    const FullRepOrderingVO& ordering() { return *config->settings()->fullRepOrderingBlock(); }
    template <typename T>
    void setBlockField(T FullRepOrderingVO::*field, const std::type_identity_t<T>& value)
    {
        // T is deduced from the field alone, because std::type_identity_t keeps the value out of
        // deduction. A string literal can therefore be passed for a QString field.
        config->setFullRepOrderingSetting(field, value);
    }

    // Waits until n requests in all were answered and read.
    bool settle(int requests)
    {
        // An answered request may still be in reading, hence the second wait of up to 5000 ms.
        // False means that one of the two waits ran out.
        return gateway.waitForRequests(requests) &&
               QTest::qWaitFor([] { return !BaseService::isServiceConnecting(); }, 5000);
    }

    TempAppStorage storage;
    FakeTime time;
    FakeGateway gateway;
    EventBus bus;
    std::unique_ptr<BusRecorder> recorder;
    // Declared after the bus, gateway and storage, so it is also destroyed before them.
    std::unique_ptr<Context> context;
    // These pointers come from the context and must not be used once it is reset.
    Directory* directory = nullptr;
    LocalDataModel* localModel = nullptr;
    AppConfigModel* config = nullptr;
    LanguageModel* language = nullptr;
    FakeTokenRenewer* renewer = nullptr;
};
