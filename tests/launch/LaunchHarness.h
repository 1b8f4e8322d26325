#pragma once

#include "app/Beans.h"
#include "configuration/model/AppConfigModel.h"
#include "core/config/Settings.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "core/storage/Assets.h"
#include "launch/events/LoaderProgressEvent.h"
#include "launch/model/LaunchModel.h"
#include "launch/model/presentation/LaunchPresentationModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/managers/IPageLoadTracker.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>
#include <memory>

// Records the analytics calls the screens make.
class FakeTracker : public Bean, public IPageLoadTracker {
public:
    struct Record {
        QString section;
        QString view;
        QString action;
        QVariantMap data;
    };

    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        records.append({section, view, action, data});
    }

    QList<Record> clicks() const
    {
        QList<Record> found;
        for (const Record& record : records) {
            if (record.action == QLatin1String("trackClick"))
                found << record;
        }
        return found;
    }

    QList<Record> records;
};

// The whole app as its bean list makes it, in a fresh app storage, on virtual time and
// without a display: the first start runs the packaged configuration chain and the market list
// up to the market and language screen, whose presentation model the test then creates.
class LaunchHarness {
public:
    LaunchHarness()
    {
        PersistenceModel::unload();
        QVERIFY(gateway.start());
        gateway.serve(QStringLiteral("/probe"),
                      FakeGateway::Response::text("<html/>", 200, "text/html"));
        Settings::setOverride(QStringLiteral("networkProbeUrl"),
                              gateway.url(QStringLiteral("/probe")).toString());
        recorder = std::make_unique<BusRecorder>(bus);
        context = std::make_unique<Context>(bus);
        tracker = context->add<FakeTracker>(QStringLiteral("fakeTracker"));
        Beans::populate(*context);
        app = context->add<BexaMobileApp>(QStringLiteral("bexaMobileApp"));
        context->start();
        connectDatabases();
        config = context->get<AppConfigModel>();
        launchModel = context->get<LaunchModel>();
    }

    ~LaunchHarness()
    {
        AlertManager::closeAlert();
        LoadingManager::setIsSyncingRunning(false);
        LoadingManager::hideBusyLoader();
        delete owner;
        context.reset();
        LogModel::dispatcher = nullptr;
        PersistenceModel::unload();
    }

    // The three local databases, as the app's set-up opens them before anything is loaded.
    void connectDatabases()
    {
        QVERIFY(context->require<EncryptedLocalDataModel>().connect());
        QVERIFY(context->require<LocalDataModel>().connect());
        QVERIFY(context->require<NativeLocalDataModel>().connect());
    }

    // The packaged configuration file, service URL list and market list: the market and
    // language screen becomes the first screen.
    void firstStart()
    {
        config->loadXMLConfig();
        time.advance(0);
        QVERIFY(launchModel->hasMarketList());
        QCOMPARE(app->viewNavigator()->activeViewClass(), QStringLiteral("LaunchView"));
    }

    LaunchPresentationModel* createLaunchModel()
    {
        return context->create<LaunchPresentationModel>(owner);
    }

    int marketIndex(const QString& marketCode) const
    {
        const QList<MarketVO>& markets = launchModel->marketList();
        for (int i = 0; i < markets.size(); ++i) {
            if (markets[i].marketCd == marketCode)
                return i;
        }
        return -1;
    }

    int languageIndex(const QString& marketCode, const QString& langCode) const
    {
        const int market = marketIndex(marketCode);
        if (market < 0)
            return -1;
        const QList<LanguageVO>& languages = launchModel->marketList()[market].languages;
        for (int i = 0; i < languages.size(); ++i) {
            if (languages[i].langCd == langCode)
                return i;
        }
        return -1;
    }

    // Runs virtual work and the event loop until done() holds or the real time is up.
    // The deadline only bounds a wait that would otherwise hang; a loaded machine needs it long.
    bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000, bool runTime = true)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            if (runTime)
                time.advance(0);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // The progress reports so far, as "downloaded/total".
    QStringList progress() const
    {
        QStringList pairs;
        for (const Event& event : recorder->events(LoaderProgressEvent::PROGRESS)) {
            const QVariantMap data = event.data().toMap();
            pairs << data.value(QStringLiteral("downloaded")).toString() + QLatin1Char('/') +
                         data.value(QStringLiteral("total")).toString();
        }
        return pairs;
    }

    static QByteArray packaged(const QString& path)
    {
        QByteArray contents;
        Assets::read(path, &contents);
        return contents;
    }

    TempAppStorage storage;
    FakeTime time;
    FakeGateway gateway;
    EventBus bus;
    std::unique_ptr<BusRecorder> recorder;
    std::unique_ptr<Context> context;
    FakeTracker* tracker = nullptr;
    BexaMobileApp* app = nullptr;
    AppConfigModel* config = nullptr;
    LaunchModel* launchModel = nullptr;
    QObject* owner = new QObject;
};
