#pragma once

#include "ControllerPart.h"

#include <exception>

class FirstScreen;
class LocalDataLoader;
class LocalDatabases;
class StartValues;
class UpgradeFlow;

// The start of the app: the initialize signal prepares the device; once the application is
// complete and the first network status is in (in either order) the set-up sequence runs once:
// version check and wipe, layout direction, the databases, the upgrade, the start values, the
// local data and the shipped settings file. The configuration chain then leads, through the
// market list on a first run, to the first-screen choice.
class SetupSequence : public ControllerPart {
    Q_OBJECT
public:
    static constexpr int ALERT_DELAY_MS = 3000;

    using ControllerPart::ControllerPart;

    void wire(Context& context) override;
    void subscribe(EventBus& bus) override;

    // Runs the sequence now; an error stops it and the set-up error alert follows.
    void setupApp();

private:
    void onInitialize();
    void onApplicationComplete();
    void onNetworkStatus();
    void onNetworkChanged();
    void onAppXmlLoaded();
    void runWhenReady();
    void runSteps();
    void stopped(const std::exception& error, bool canRetry);
    bool openDatabases(const QString& running);
    void showUpgradeOfflineAlert();

    LocalDatabases* m_databases = nullptr;
    StartValues* m_startValues = nullptr;
    LocalDataLoader* m_loader = nullptr;
    UpgradeFlow* m_upgrade = nullptr;
    FirstScreen* m_firstScreen = nullptr;
};
