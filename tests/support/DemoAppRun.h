#pragma once

#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/model/PersistenceModel.h"
#include "RunningApp.h"
#include "TempAppStorage.h"

#include <QCoreApplication>

#include <memory>

// The real app from its first start on fresh storage, as shipped: demonstration mode reads as
// online with no network and answers every call from the packaged files. One per test function.
class DemoAppRun {
public:
    DemoAppRun()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
        PersistenceModel::unload();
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
    std::unique_ptr<RunningApp> running;
};
