#pragma once

#include "configuration/model/AppConfigModel.h"
#include "configuration/model/ServiceURLModel.h"
#include "configuration/model/vo/ServiceVO.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/NetworkManager.h"
#include "core/model/LocalDataModel.h"
#include "core/model/PersistenceModel.h"
#include "push/constants/PushConstants.h"
#include "push/model/IPushServiceModel.h"
#include "shell/events/OmnitureEvent.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"
#include "support/VirtualRun.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// The running app on virtual time with a settings screen on top: its parts found by name,
// tapped where they are on screen (scrolled into view first), the stored push preferences, and
// the preference service on a loopback gateway when a test wants another answer than the
// packaged one.
class SettingsScreenFixture {
public:
    // Virtual time runs this much faster than real time while the test waits for the app.
    static constexpr int VIRTUAL_SPEED = 5;

    // Offline: the app starts and stays without a network.
    explicit SettingsScreenFixture(bool online = true)
    {
        QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
        PersistenceModel::unload();
        time = std::make_unique<FakeTime>();
        started = gateway.start();
        gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
        Settings::setOverride("networkProbeUrl", online
                                                     ? gateway.url("/probe").toString()
                                                     : QStringLiteral("http://127.0.0.1:1/probe"));
        app = std::make_unique<RunningApp>();
        if (!app->window)
            return;
        started = started && runUntil([this] {
                      return !app->app->landingSplashScreen() && app->navigator()->activeView();
                  });
        started = started && runUntil([this] {
                      auto* splash = app->window->findChild<QQuickItem*>("launchSplash");
                      return !splash || !splash->isVisible();
                  });
        config = app->context->get<AppConfigModel>();
        recorder = std::make_unique<BusRecorder>(app->context->bus());
        auto* network = app->context->get<NetworkManager>();
        // The demonstration reads online whatever the probe finds; the developer switch is the
        // way offline.
        network->setWorkOffline(!online);
        started = started && runUntil([&] { return network->hasNetworkConnection() == online; });
        AppConfigVO settings = config->settings() ? *config->settings() : AppConfigVO();
        settings.allowRepOptIn = "0";
        config->setSettings(settings);
    }

    ~SettingsScreenFixture()
    {
        AlertManager::closeAlert();
        LoadingManager::hideBusyLoader();
        recorder.reset();
        app.reset();
        time.reset();
        PersistenceModel::unload();
        Settings::clearOverrides();
        AppConstants::resetState();
    }

    SettingsScreenFixture(const SettingsScreenFixture&) = delete;
    SettingsScreenFixture& operator=(const SettingsScreenFixture&) = delete;

    bool runUntil(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        return ::runUntil(*time, done, VIRTUAL_SPEED, timeoutMs);
    }

    // The screen pushed and settled; null when it did not come.
    MobileView* open(const QString& viewClass, const QString& objectName)
    {
        app->navigator()->pushView(viewClass);
        if (!runUntil([&] { return screen() && screen()->objectName() == objectName; }))
            return nullptr;
        return waitUntilSettled(app->window) ? screen() : nullptr;
    }

    // The screen of that class is on top and made.
    bool reached(const QString& viewClass, int timeoutMs = 20000)
    {
        return runUntil(
            [&] { return app->navigator()->activeViewClass() == viewClass && screen(); },
            timeoutMs);
    }

    MobileView* screen() const { return qobject_cast<MobileView*>(app->navigator()->activeView()); }
    QObject* pm() const
    {
        return screen() ? screen()->property("presentationModel").value<QObject*>() : nullptr;
    }

    QQuickItem* part(const QString& name) const
    {
        return screen() ? const_cast<QQuickItem*>(findItemNamed(screen(), name)) : nullptr;
    }
    bool shown(const QString& name) const
    {
        const QQuickItem* item = part(name);
        return item && item->isVisible();
    }
    QString textOf(const QString& name) const
    {
        const QQuickItem* item = part(name);
        return item ? item->property("text").toString() : QString();
    }

    // Scrolls the settings' content so the item is on screen, then clicks its centre.
    void tap(QQuickItem* item)
    {
        QVERIFY(item);
        QVERIFY(item->isVisible());
        if (auto* content = qobject_cast<QQuickItem*>(part("settingsContent"));
            content && content->isAncestorOf(item)) {
            auto* inner = content->property("contentItem").value<QQuickItem*>();
            const qreal top = item->mapToItem(inner, QPointF(0, 0)).y();
            const qreal room = content->property("contentHeight").toReal() - content->height();
            content->setProperty("contentY", qBound<qreal>(0, top - 10, qMax<qreal>(0, room)));
        }
        QVERIFY(waitUntilSettled(app->window));
        QTest::mouseClick(app->window, Qt::LeftButton, {}, sceneCentre(item));
    }
    void tap(const QString& name) { tap(part(name)); }
    void tapTimes(const QString& name, int times)
    {
        for (int i = 0; i < times; ++i)
            tap(name);
    }

    // Stores the device's push preferences ("" token: the device has none); no record at all
    // when stored is false.
    void storePush(bool stored, const QString& offer = {}, const QString& order = {},
                   const QString& generic = {}, const QString& token = QStringLiteral("tok1"))
    {
        if (stored)
            PersistenceModel::setValue(PushConstants::PUSH_SETTINGS,
                                       QVariantMap{{"deviceToken", token},
                                                   {"subscribeCampaignOfferNotification", offer},
                                                   {"subscribeCampaignOrderNotifications", order},
                                                   {"subscribeGenericNotifications", generic}});
        else
            PersistenceModel::setValue(PushConstants::PUSH_SETTINGS, QVariant());
        app->context->get<IPushServiceModel>()->dropCachedPreferences();
    }
    QVariantMap storedPush() const
    {
        return PersistenceModel::getValue(PushConstants::PUSH_SETTINGS).toMap();
    }

    // The preference service on the loopback gateway: a live market whose service map holds
    // only that service, or none at all when answer is null (no answer: a transport failure).
    void pushServiceAnswers(const std::optional<FakeGateway::Response>& answer)
    {
        LocalDataModel* database = app->context->get<LocalDataModel>();
        ServiceURLModel* urls = app->context->get<ServiceURLModel>();
        ServiceVO services;
        if (answer) {
            gateway.serve("/push", *answer);
            services.mergeMobileUserPrfrncs = gateway.url("/push").toString();
        }
        QVERIFY(database->saveSingleRow(services));
        urls->getData();
        config->setSetting(&AppConfigVO::serviceMode, AppConfigModel::SERVICE_MODE_LIVE);
    }

    // The link names of the clicks recorded since the start, in order.
    QStringList clicks() const
    {
        QStringList names;
        for (const Event& event : recorder->events(OmnitureEvent::OMNITURE_CLICK_TRACKING))
            names.append(event.dataMap().value("linkName").toString());
        return names;
    }
    QStringList pageLoads(const QString& view) const
    {
        QStringList pages;
        for (const Event& event : recorder->events(OmnitureEvent::OMNITURE_VIEW_TRACKING)) {
            if (OmnitureEvent::viewOf(event) == view)
                pages.append(event.dataMap().value("viewPageName").toString());
        }
        return pages;
    }

    AlertPopup* alert() const
    {
        return AlertManager::isOpen() ? AlertManager::alertPopup() : nullptr;
    }

    TempAppStorage storage;
    std::unique_ptr<FakeTime> time;
    FakeGateway gateway;
    std::unique_ptr<RunningApp> app;
    std::unique_ptr<BusRecorder> recorder;
    AppConfigModel* config = nullptr;
    bool started = false;
};
