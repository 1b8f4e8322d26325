#pragma once

#include "ControllerPart.h"

class Event;
class LocalDataLoader;
class LocalDatabases;
class StartValues;

// The start of a run after an app upgrade, online: a device whose set-up was never done starts
// afresh; any other reads the settings file and the stored market's settings (the upgrade
// model), then has its local databases migrated (the update manager), then loads its local
// data as usual. The migration stores the new version itself when it succeeds.
class UpgradeFlow : public ControllerPart {
    Q_OBJECT
public:
    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    void startUpgrade();

private:
    void startMigration();
    void finishUpgrade();
    void loadLocalData();

    LocalDatabases* m_databases = nullptr;
    StartValues* m_startValues = nullptr;
    LocalDataLoader* m_loader = nullptr;
};
