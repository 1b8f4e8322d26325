#include "controls/utils/MobileDropdownRule.h"
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/model/PersistenceModel.h"
#include "launch/FirstRunGateway.h"
#include "launch/LiveAssets.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeGateway.h"
#include "support/FakeTime.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/VirtualRun.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// Virtual time runs this many times faster than real time, so the app's delays (the launch
// splash, the alerts' 3 s) pass quickly, while a call still has many real seconds to be
// answered before its idle time-out.
constexpr int VIRTUAL_SPEED = 5;
} // namespace

// A first run of the whole app in live mode against a loopback gateway whose service URL list
// and market settings first fail: each failure shows its alert with its code and Retry, and
// once the gateway has healed, Retry leads on to the user-type screen without a restart.
class tst_FirstRunRecoveryEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void retryAfterHealingReachesTheUserTypeScreen();

private:
    bool runUntil(const std::function<bool()>& done, int timeoutMs = 20000);
    static QString openAlertText();
    // Taps the open alert's main button where it is drawn in the window.
    bool tapAlertButton(QQuickWindow* window);

    std::unique_ptr<FakeTime> m_time;
};

bool tst_FirstRunRecoveryEndToEnd::runUntil(const std::function<bool()>& done, int timeoutMs)
{
    return ::runUntil(*m_time, done, VIRTUAL_SPEED, timeoutMs);
}

QString tst_FirstRunRecoveryEndToEnd::openAlertText()
{
    return AlertManager::isOpen() ? AlertManager::alertPopup()->message() : QString();
}

bool tst_FirstRunRecoveryEndToEnd::tapAlertButton(QQuickWindow* window)
{
    QQuickItem* button = nullptr;
    const bool placed = runUntil([&] {
        for (QQuickItem* item : window->findChildren<QQuickItem*>(QStringLiteral("mainButton"))) {
            if (item->isVisible() && item->width() > 0 && item->height() > 0)
                button = item;
        }
        return button != nullptr;
    });
    if (!placed)
        return false;
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    return runUntil([] { return !AlertManager::isOpen(); });
}

void tst_FirstRunRecoveryEndToEnd::retryAfterHealingReachesTheUserTypeScreen()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    TempAppStorage storage;
    PersistenceModel::unload();
    m_time = std::make_unique<FakeTime>();
    FakeGateway api;
    QVERIFY(api.start());
    api.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", api.url("/probe").toString());
    FakeGateway faulty;
    QVERIFY(faulty.start());
    FirstRunGateway gateways(api, faulty, FirstRunGateway::ServiceList);
    faulty.serve(FirstRunGateway::path(FirstRunGateway::ServiceList),
                 FakeGateway::Response::text("<html><body>503 Service Unavailable<br></body>", 500,
                                             "text/html"));
    bool settingsHealed = false;
    const FakeGateway::Response settings = gateways.healthy(FirstRunGateway::MarketSettings);
    api.handle(
        FirstRunGateway::path(FirstRunGateway::MarketSettings), [&](const FakeGateway::Request&) {
            return settingsHealed
                       ? settings
                       : FakeGateway::Response::text("<?xml version=\"1.0\"?><fault>down</fault>",
                                                     500, "application/xml");
        });
    LiveAssets assets(gateways.serviceListUrl());

    auto running = std::make_unique<RunningApp>();
    QQuickWindow* window = running->window;
    QVERIFY(window);
    BexaMobileApp* application = running->app;
    ViewNavigator* navigator = running->navigator();

    // The service URL list: its alert over the splash, with Retry as the only control.
    QVERIFY(runUntil([] { return openAlertText().endsWith(QStringLiteral("{A001}")); }));
    QVERIFY(!navigator->activeView());
    QVERIFY(!AlertManager::alertPopup()->showCloseButton());
    QVERIFY(AlertManager::alertPopup()->isModal());
    QVERIFY(window->grabWindow().save(screenshotPath("first_run_fault_service_list.png")));
    gateways.heal();
    QVERIFY(tapAlertButton(window));

    QVERIFY(runUntil([&] { return navigator->activeViewClass() == QLatin1String("LaunchView"); }));
    QVERIFY(
        runUntil([&] { return !application->landingSplashScreen() && navigator->activeView(); }));
    QQuickItem* launchView = navigator->activeView();
    auto* country = launchView->findChild<QQuickItem*>("countryDropdown");
    QVERIFY(country);
    QVERIFY(runUntil([&] { return country->isVisible(); }));
    QVERIFY(runUntil([&] {
        auto* splash = window->findChild<QQuickItem*>("launchSplash");
        return !splash || !splash->isVisible();
    }));
    const QVariantList markets = country->property("dataProvider").toList();
    int index = -1;
    for (int i = 0; i < markets.size(); ++i) {
        if (markets[i].toMap().value("marketCd").toString() == QLatin1String("UK"))
            index = i;
    }
    QVERIFY(index >= 0);
    country->property("rule").value<MobileDropdownRule*>()->pick(index, markets[index]);
    auto* continueButton = launchView->findChild<QQuickItem*>("btnContinue");
    QVERIFY(runUntil([&] { return continueButton->isEnabled(); }));
    QTest::mouseClick(
        window, Qt::LeftButton, {},
        continueButton
            ->mapToScene(QPointF(continueButton->width() / 2, continueButton->height() / 2))
            .toPoint());

    // The market settings: their alert over the market screen, whose Retry finishes the chain.
    QVERIFY(runUntil([] { return openAlertText().endsWith(QStringLiteral("{A003}")); }));
    QCOMPARE(navigator->activeViewClass(), QStringLiteral("LaunchView"));
    QCOMPARE(AlertManager::alertPopup()->alertButtonText(), QStringLiteral("Retry"));
    QVERIFY(window->grabWindow().save(screenshotPath("first_run_fault_market_settings.png")));
    settingsHealed = true;
    QVERIFY(tapAlertButton(window));

    QVERIFY(runUntil(
        [&] { return navigator->activeViewClass() == QLatin1String("UserTypeSelfApptView"); }));
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(window->grabWindow().save(screenshotPath("first_run_fault_recovered.png")));
}

QTEST_MAIN(tst_FirstRunRecoveryEndToEnd)
#include "tst_FirstRunRecoveryEndToEnd.moc"
