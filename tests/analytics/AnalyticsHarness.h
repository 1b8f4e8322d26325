/*
 * Builds a started context with the tracker, the controller, its config model and the reachability
 * monitor, and puts a local gateway in place of the network. A call to track() goes through the
 * tracker to the controller, once that has been given the bus, and ends as a call recorded by the
 * fake extension, which lastTexts() and lastName() read back. The constructor waits for the first
 * reachability result, so hits sent afterwards have a settled connection state.
 */
#pragma once

#include "analytics/controllers/OmnitureController.h"
#include "analytics/managers/OmnitureTracker.h"
#include "analytics/model/OmnitureConfigModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/AppErrorEvent.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/NetworkManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/consts/OmnitureConstants.h"
#include "support/BusRecorder.h"
#include "support/FakeAnalyticsExtension.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <memory>

// The analytics beans with the user record and the reachability monitor they read, the bus
// handed to the tracker, and the extension replaced by a recording fake. Online means the
// reachability probe reaches a loopback page.
class AnalyticsHarness {
public:
    explicit AnalyticsHarness(bool online = true, bool attach = true)
    {
        PersistenceModel::unload();
        QVERIFY(gateway.start());
        gateway.serve(QStringLiteral("/probe"),
                      FakeGateway::Response::text("<html/>", 200, "text/html"));
        // The address is taken while the gateway still runs. Stopping it afterwards leaves a probe
        // address that nothing answers, which is how offline is played.
        const QUrl probe = gateway.url(QStringLiteral("/probe"));
        if (!online)
            gateway.stop();
        Settings::setOverride(QStringLiteral("networkProbeUrl"), probe.toString());
        // Built before the context so that it also hears the events of the start, which the
        // offline wait below counts.
        recorder = std::make_unique<BusRecorder>(bus);
        context = std::make_unique<Context>(bus);
        network = context->add<NetworkManager>(
            QStringLiteral("networkManager"),
            std::make_unique<NetworkManager>(std::make_unique<FakeNetworkChangeNotifier>()));
        config = context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        model = context->add<OmnitureConfigModel>(QStringLiteral("omnitureConfigModel"));
        controller = context->add<OmnitureController>(QStringLiteral("omnitureController"));
        tracker = context->add<OmnitureTracker>(QStringLiteral("omnitureTracker"));
        context->start();
        // Offline cannot wait for a missing connection, as that would not tell a failed probe from
        // one still running. It waits for the first status event instead.
        if (online)
            QTRY_VERIFY_WITH_TIMEOUT(network->hasNetworkConnection(), 10000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(recorder->count(NetworkEvent::NETWORK_CONNECTION_STATUS) > 0,
                                     10000);
        if (attach)
            controller->attachDispatcher(&bus);
    }

    // The overrides are static and outlive the harness, so they are cleared for the next one.
    ~AnalyticsHarness() { Settings::clearOverrides(); }

    void setUser(int isRep, int hasRep, const QString& userId = QStringLiteral("U1"))
    {
        config->userVO().isRep = isRep;
        config->userVO().hasRep = hasRep;
        config->userVO().userId = userId;
    }

    // No data and an empty map are different cases, hence two overloads: a click without data is
    // dropped, one with an empty map is sent.
    void track(const QString& section, const QString& view, const QString& action)
    {
        tracker->track(section, view, action);
    }
    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data)
    {
        tracker->track(section, view, action, data);
    }

    // The texts of the last call to the extension.
    QStringList lastTexts() const
    {
        return analytics.calls.isEmpty() ? QStringList() : analytics.calls.constLast().texts;
    }
    QString lastName() const
    {
        return analytics.calls.isEmpty() ? QString() : analytics.calls.constLast().name;
    }

    // Members are destroyed in reverse order, so the context goes before the recorder and the bus
    // it was built on.
    TempAppStorage storage;
    FakeGateway gateway;
    FakeAnalyticsExtension analytics;
    EventBus bus;
    std::unique_ptr<BusRecorder> recorder;
    std::unique_ptr<Context> context;
    // Beans handed back by the context, not owned here.
    NetworkManager* network = nullptr;
    AppConfigModel* config = nullptr;
    OmnitureConfigModel* model = nullptr;
    OmnitureController* controller = nullptr;
    OmnitureTracker* tracker = nullptr;
};
