#pragma once

#include "AlertManager.h"
#include "AppConstants.h"
#include "FakeGateway.h"
#include "PersistenceModel.h"
#include "RunningApp.h"
#include "Settings.h"
#include "TempAppStorage.h"

#include <memory>
#include <QCoreApplication>

// The real app from its first start on fresh storage, online through a loopback probe, so
// demonstration mode answers every call from the packaged files. One per test function.
class DemoAppRun {
public:
    DemoAppRun()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
        PersistenceModel::unload();
        if (!gateway.start())
            return;
        gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
        Settings::setOverride("networkProbeUrl", gateway.url("/probe").toString());
        running = std::make_unique<RunningApp>();
    }

    ~DemoAppRun()
    {
        AlertManager::closeAlert();
        running.reset();
        AppConstants::resetState();
        PersistenceModel::unload();
    }

    DemoAppRun(const DemoAppRun&) = delete;
    DemoAppRun& operator=(const DemoAppRun&) = delete;

    bool started() const { return running && running->window; }

    TempAppStorage storage;
    FakeGateway gateway;
    std::unique_ptr<RunningApp> running;
};
