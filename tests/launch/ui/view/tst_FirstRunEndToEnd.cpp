/*
 * Runs the app once per market, from the launch screen through a real click on Continue to the
 * user-type screen, and at both stops saves a screenshot and checks that no text is cut off. A
 * local gateway answers the network probe. The analytics fake records calls during the whole run
 * and is read only at the end, so those last checks rely on every step before them.
 */
#include "controls/utils/MobileDropdownRule.h"
#include "core/config/Settings.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeAnalyticsExtension.h"
#include "support/FakeGateway.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// A first run of the whole app in demonstration mode, on a clean app storage and without a
// network: the market and language screen, a market chosen, Continue, the packaged load chain
// and the user-type screen the market asks for, with the analytics hits on the way.
class tst_FirstRunEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marketChoiceLeadsToItsUserTypeScreen_data();
    void marketChoiceLeadsToItsUserTypeScreen();
};

void tst_FirstRunEndToEnd::marketChoiceLeadsToItsUserTypeScreen_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("screenPage");

    QTest::newRow("UK") << "UK"
                        << "UserTypeSelfApptView"
                        << "Launch:SelectUserTypeSelfAppt";
    QTest::newRow("FR") << "FR"
                        << "UserTypeView"
                        << "Launch:SelectUserType";
    // Same screen as FR, but the text checks now run on a mirrored layout.
    QTest::newRow("AE, right to left") << "AE"
                                       << "UserTypeView"
                                       << "Launch:SelectUserType";
}

void tst_FirstRunEndToEnd::marketChoiceLeadsToItsUserTypeScreen()
{
    QFETCH(QString, market);
    QFETCH(QString, screen);
    QFETCH(QString, screenPage);
    // Must exist before the app is built, because the life-cycle call checked below has to be the
    // first one recorded.
    FakeAnalyticsExtension analytics;
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    TempAppStorage storage;
    PersistenceModel::unload();
    FakeGateway gateway;
    QVERIFY(gateway.start());
    gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    // Set before the app starts, so that its first probe already goes to the gateway.
    Settings::setOverride("networkProbeUrl", gateway.url("/probe").toString());

    // Held by pointer so that the app can be destroyed at a chosen point, while the storage,
    // gateway and analytics fake are still alive.
    auto running = std::make_unique<RunningApp>();
    QQuickWindow* window = running->window;
    QVERIFY(window);
    BexaMobileApp* application = running->app;
    // The start-up splash covers the screens, taps included, until its minimum time is up.
    const QPointer<QQuickItem> launchSplash = window->findChild<QQuickItem*>("launchSplash");

    ViewNavigator* navigator = application->viewNavigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    // The class name alone is not enough: the view itself is awaited too, as it is dereferenced
    // next.
    QTRY_VERIFY_WITH_TIMEOUT(!application->landingSplashScreen() && navigator->activeView(), 20000);
    // A QPointer turns null when its item is deleted, so a destroyed splash counts as gone just
    // like a hidden one.
    QTRY_VERIFY_WITH_TIMEOUT(!launchSplash || !launchSplash->isVisible(), 20000);
    QQuickItem* launchView = navigator->activeView();
    auto* country = launchView->findChild<QQuickItem*>("countryDropdown");
    QTRY_VERIFY(country->isVisible());
    const QVariantList markets = country->property("dataProvider").toList();
    int index = -1;
    for (int i = 0; i < markets.size(); ++i) {
        if (markets[i].toMap().value("marketCd").toString() == market)
            index = i;
    }
    // Still -1 if the market is not on offer; this stops the test before markets[index] is read
    // out of range.
    QVERIFY(index >= 0);
    QVERIFY(waitUntilSettled(window));
    QVERIFY(window->grabWindow().save(
        screenshotPath(QStringLiteral("first_run_launch_") + market + QStringLiteral(".png"))));
    const QStringList cutOnLaunch = textsCutOrOutside(launchView);
    QVERIFY2(cutOnLaunch.isEmpty(), qPrintable(cutOnLaunch.join(u'\n')));

    // Picks through the dropdown's rule object, without opening the list; it takes both the
    // position and the row found there.
    country->property("rule").value<MobileDropdownRule*>()->pick(index, markets[index]);
    auto* continueButton = launchView->findChild<QQuickItem*>("btnContinue");
    QTRY_VERIFY(continueButton->isEnabled());
    // The click below goes to a point in the window, so the button must have stopped moving before
    // its centre is worked out.
    QVERIFY(waitUntilSettled(window));
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCentre(continueButton));

    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), screen, 20000);
    // Asked of the navigator again, since launchView belongs to the screen just left.
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeView(), 5000);
    QVERIFY(waitUntilSettled(window));
    // FR and AE share a screen, so the market in the name keeps their pictures apart, as in
    // first_run_UserTypeView_FR.png.
    QVERIFY(window->grabWindow().save(
        screenshotPath(QStringLiteral("first_run_") + screen + "_" + market + ".png")));
    const QStringList cut = textsCutOrOutside(navigator->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    // The launch page load, the market-and-language click, then the user-type page load with
    // the chosen market's values.
    const QList<FakeAnalyticsExtension::Call> pages = analytics.callsOf("trackPageLoad");
    const QList<FakeAnalyticsExtension::Call> links = analytics.callsOf("trackLink");
    QVERIFY(analytics.names().startsWith("trackOmnitureLifeCycle"));
    // With a single page load, first() and last() would be the same call; further loads in between
    // are allowed.
    QVERIFY(pages.size() >= 2);
    QCOMPARE(pages.first().texts.value(5), QStringLiteral("Launch:SelectMarketAndLanguageHome"));
    QCOMPARE(pages.first().texts.value(4), QStringLiteral("Launch"));
    // No market is chosen yet, so the text that later holds the country name is still empty.
    QCOMPARE(pages.first().texts.value(3), QString());
    QCOMPARE(links.size(), 1);
    const QStringList click = links.first().texts;
    QCOMPARE(click.value(21), QStringLiteral("SelectMarketAndLanguage:ArrowClicked"));
    const QString countryName = markets[index].toMap().value("marketDisplayName").toString();
    QVERIFY(!countryName.isEmpty());
    QCOMPARE(click.value(3), countryName);
    // Checked for content first, as otherwise the comparisons with the next page load could pass
    // on two empty texts.
    QVERIFY(!click.value(6).isEmpty());
    QVERIFY(!click.value(42).isEmpty());
    const QStringList next = pages.last().texts;
    QCOMPARE(next.value(5), screenPage);
    QCOMPARE(next.value(3), countryName);
    QCOMPARE(next.value(6), click.value(6));
    // The same value sits at a different position in each call: 42 in the click, 38 in the page
    // load.
    QCOMPARE(next.value(38), click.value(42));

    // The app goes first, so that nothing of it is still running when the persisted values are
    // unloaded for the next row.
    running.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_FirstRunEndToEnd)
#include "tst_FirstRunEndToEnd.moc"
