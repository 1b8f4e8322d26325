#include "Beans.h"

#include "AppConfigModel.h"
#include "AppUpgradeModel.h"
#include "Context.h"
#include "EncryptedLocalDataModel.h"
#include "LanguageModel.h"
#include "LocalDataModel.h"
#include "LogModel.h"
#include "NativeLocalDataModel.h"
#include "NetworkManager.h"
#include "OverlayPresenter.h"
#include "PersistenceModel.h"
#include "ServiceURLModel.h"
#include "SystemController.h"
#include "UpdateManager.h"

void Beans::populate(Context& context)
{
    Q_UNUSED(context);
    // Core services and local storage.
    context.add<EncryptedLocalDataModel>("encryptLocalModel");
    context.add<LocalDataModel>("localModel");
    context.add<NativeLocalDataModel>("nativeLocalDataModel");
    context.add<LogModel>("logModel");
    context.add<NetworkManager>("networkManager");
    context.add<PersistenceModel>("persistenceModel");
    context.add<SystemController>("systemController");

    // Configuration and service catalogue.
    context.add<AppConfigModel>("appConfigModel");
    context.add<LanguageModel>("languageModel");
    context.add<ServiceURLModel>("serviceURLModel");

    // Application shell and navigation.

    // Mobile controls and skins: the views of the core's alerts and busy overlays, which are
    // also the shell's busy overlay.
    context.add<OverlayPresenter>("overlayPresenter");

    // Configurable forms.

    // Launch, outage, upgrade and sync.
    context.add<AppUpgradeModel>("appUpgradeModel");
    context.add<UpdateManager>("updateManager");
}
