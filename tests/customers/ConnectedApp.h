#pragma once

#include "core/config/Settings.h"
#include "core/model/PersistenceModel.h"
#include "support/FakeGateway.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"

#include <memory>

// The whole app in a fresh app storage, with a network that is up: its reachability probe
// answers on a loopback gateway. app is null, and the test has failed, when it could not start.
class ConnectedApp {
public:
    ConnectedApp()
    {
        PersistenceModel::unload();
        if (!m_gateway.start())
            return;
        m_gateway.serve(QStringLiteral("/probe"),
                        FakeGateway::Response::text("<html/>", 200, "text/html"));
        Settings::setOverride(QStringLiteral("networkProbeUrl"),
                              m_gateway.url(QStringLiteral("/probe")).toString());
        app = std::make_unique<RunningApp>();
        if (!app->window)
            app.reset();
    }
    ~ConnectedApp()
    {
        app.reset();
        Settings::clearOverrides();
        PersistenceModel::unload();
    }

    std::unique_ptr<RunningApp> app;

private:
    TempAppStorage m_storage;
    FakeGateway m_gateway;
};
