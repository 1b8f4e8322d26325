#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "configuration/model/LanguageModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/utils/AppConfigStore.h"
#include "core/config/Settings.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/events/NetworkEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/ErrorModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/utils/Utils.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/events/ApplicationEvent.h"
#include "shell/model/CounterModel.h"
#include "support/BusRecorder.h"
#include "support/FakeDeviceFeatures.h"
#include "support/FakeGateway.h"
#include "support/FakeNetworkChangeNotifier.h"
#include "support/FakePlatformInfo.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

#include <functional>
#include <memory>

// The application controller with the beans of the shell and below that it works with, in a
// fresh app storage, on virtual time and without a display. Beans of the features above the
// shell are the test's own recording fakes, added with add() before start(). The network is
// the real reachability probe against a loopback page, answering or not.
class ControllerHarness {
public:
    // first: beans that must be found before the shell's own ones (a service directory on
    // the loopback gateway, say), added before them.
    explicit ControllerHarness(bool online = true,
                               const std::function<void(Context&, FakeGateway&)>& first = {})
    {
        PersistenceModel::unload();
        QVERIFY(gateway.start());
        gateway.serve(QStringLiteral("/probe"),
                      FakeGateway::Response::text("<html/>", 200, "text/html"));
        const QUrl probe = gateway.url(QStringLiteral("/probe"));
        if (!online)
            gateway.stop();
        Settings::setOverride(QStringLiteral("networkProbeUrl"), probe.toString());
        bus = std::make_unique<EventBus>();
        recorder = std::make_unique<BusRecorder>(*bus);
        context = std::make_unique<Context>(*bus);
        if (first)
            first(*context, gateway);
        context->add<EncryptedLocalDataModel>(QStringLiteral("encryptLocalModel"));
        context->add<ErrorModel>(QStringLiteral("errorModel"));
        context->add<LocalDataModel>(QStringLiteral("localModel"));
        context->add<NativeLocalDataModel>(QStringLiteral("nativeLocalDataModel"));
        context->add<LogModel>(QStringLiteral("logModel"));
        auto notices = std::make_unique<FakeNetworkChangeNotifier>();
        notifier = notices.get();
        network = context->add<NetworkManager>(
            QStringLiteral("networkManager"), std::make_unique<NetworkManager>(std::move(notices)));
        config = context->add<AppConfigModel>(QStringLiteral("appConfigModel"));
        context->add<CodeLookupConfigModel>(QStringLiteral("codeLookupConfigModel"));
        language = context->add<LanguageModel>(QStringLiteral("languageModel"));
        context->add<ServiceURLModel>(QStringLiteral("serviceURLModel"));
        controller = context->add<ApplicationController>(QStringLiteral("applicationController"));
        counters = context->add<CounterModel>(QStringLiteral("counterModel"));
        app = context->add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
    }

    ~ControllerHarness()
    {
        AlertManager::closeAlert();
        LoadingManager::setIsSyncingRunning(false);
        LoadingManager::hideBusyLoader();
        LogModel::dispatcher = nullptr;
        Utils::enableLog = false;
        context.reset();
        recorder.reset();
        bus.reset();
        PersistenceModel::unload();
    }

    template <class T>
    T* add(const QString& id)
    {
        return context->add<T>(id);
    }

    void start() { context->start(); }

    // The first probe has been answered (or has failed) and announced.
    bool waitForNetworkStatus(int reports = 1)
    {
        return QTest::qWaitFor([this, reports] {
            return recorder->count(NetworkEvent::NETWORK_CONNECTION_STATUS) >= reports;
        });
    }

    // The app's frame in an offscreen window on "ResetView", past the launch splash; the
    // view has no root object when the frame failed to load.
    std::unique_ptr<QQuickView> showFrame()
    {
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        context->attach(view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(360, 640);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Bexa/Shell/ui/comp/ApplicationRoot.qml")));
        if (!view->rootObject())
            return view;
        app->attachDisplay(view->rootObject());
        app->initApp();
        app->startApp(QStringLiteral("ResetView"));
        time.advance(2100);
        return view;
    }

    void completeApplication()
    {
        bus->dispatch(ApplicationEvent(ApplicationEvent::APPLICATION_COMPLETE));
    }

    // Stored state written before the context starts, as a previous run left it.
    static void storeUser(UserVO user)
    {
        EncryptedLocalDataModel database;
        QVERIFY(database.connect());
        QVERIFY(database.saveSingleRow(user));
        database.tearDown();
    }
    static void storeSettings(AppConfigVO settings)
    {
        LocalDataModel database;
        QVERIFY(database.connect());
        QVERIFY(AppConfigStore::save(database, settings));
        database.tearDown();
    }

    TempAppStorage storage;
    FakeTime time;
    FakePlatformInfo platform;
    FakeDeviceFeatures device;
    FakeGateway gateway;
    std::unique_ptr<EventBus> bus;
    std::unique_ptr<BusRecorder> recorder;
    std::unique_ptr<Context> context;
    FakeNetworkChangeNotifier* notifier = nullptr;
    NetworkManager* network = nullptr;
    AppConfigModel* config = nullptr;
    LanguageModel* language = nullptr;
    ApplicationController* controller = nullptr;
    CounterModel* counters = nullptr;
    BexaMobileApp* app = nullptr;
};
