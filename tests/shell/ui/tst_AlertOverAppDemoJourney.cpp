/*
 * Runs the demo app, signs in as a representative, opens an alert over the dashboard and checks
 * that it covers the window. Each table row goes through the whole run and names the market, the
 * kind of alert and whether a band lies over the header first. Coverage is proved in three ways:
 * by the rectangle of the dim item, by a pixel of the grabbed window and by a click on the menu
 * button under it. The steps wait for the window to settle, as the pixels are read from the
 * finished picture.
 */
#include "core/managers/AlertManager.h"
#include "shell/managers/GlobalViewManager.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

// An alert over the representative's dashboard dims the whole window, the header and the band
// under it included, and nothing outside its card takes a tap while it shows.
class tst_AlertOverAppDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One touch device is made for the whole run and shared by the sign-ins of all table rows.
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void alertCoversTheWholeApp_data();
    void alertCoversTheWholeApp();

private:
    QPointingDevice* m_touch = nullptr;
};

namespace {
void showStandardAlert()
{
    AlertManager::showAlert(QStringLiteral("Try again."), QStringLiteral("Error"),
                            QStringLiteral("OK"), {}, false, {}, false,
                            AlertManager::DEFAULT_AUX_BUTTON_LABEL, {}, true);
}

// The offers' band over the active screen, showing a text, as a screen shows it after an add.
QQuickItem* showBand(RunningApp& running)
{
    QQmlComponent component(running.engine.get());
    component.setData("import QtQuick\nimport Bexa.Offers\nNotificationBand {}", QUrl());
    // Created in the QML context of the active screen, so names used in the band are looked up
    // there. Null is returned when the component cannot be created.
    auto* band =
        qobject_cast<QQuickItem*>(component.create(qmlContext(running.navigator()->activeView())));
    if (!band)
        return nullptr;
    // The first parent ties the band's lifetime to the screen, the second makes it part of the
    // drawn scene; an item without a parent item is not shown.
    band->setParent(running.navigator()->activeView());
    band->setParentItem(running.navigator()->activeView());
    // show() is called by name through the meta object. Functions written in QML take their
    // arguments as QVariant, hence the wrapping.
    QMetaObject::invokeMethod(band, "show", Q_ARG(QVariant, QStringLiteral("2 items added")));
    return band;
}

void showBuiltAlert()
{
    AlertManager::showAlertNew(300, 150, true);
    AlertManager::createTitle(QStringLiteral("Error"));
}
} // namespace

void tst_AlertOverAppDemoJourney::alertCoversTheWholeApp_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("band");
    QTest::newRow("UK standard") << "UK" << false << false;
    QTest::newRow("UK built over a band") << "UK" << true << true;
    QTest::newRow("AE standard over a band") << "AE" << false << true;
}

void tst_AlertOverAppDemoJourney::alertCoversTheWholeApp()
{
    QFETCH(QString, market);
    QFETCH(bool, built);
    QFETCH(bool, band);
    DemoAppRun run;
    QVERIFY(run.started());
    RunningApp& running = *run.running;
    chooseDemoMarket(running, market);
    // A failed check inside a helper leaves only that helper, so the test has to ask and stop by
    // itself.
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(running, m_touch, market == QLatin1String("AE"),
                             market == QLatin1String("UK") ? QStringLiteral("repLoginCircle")
                                                           : QStringLiteral("footerButton"));
    if (QTest::currentTestFailed())
        return;
    const QQuickItem* menuButton = demo_sign_in::part(running, "menuButton");
    QVERIFY(menuButton && menuButton->isVisible());
    QVERIFY(waitUntilSettled(running.window));
    const QColor bandColour(0xED, 0x00, 0x8C);
    if (band) {
        QVERIFY(showBand(running));
        QTRY_VERIFY(findItemNamed(running.window->contentItem(), "notificationBand")->isVisible());
        QVERIFY(waitUntilSettled(running.window));
        // Proves that the band really lies over the menu button before the alert opens. Otherwise
        // the cases with a band would show nothing about it.
        QCOMPARE(running.window->grabWindow().pixelColor(sceneCentre(menuButton)), bandColour);
    }

    built ? showBuiltAlert() : showStandardAlert();
    const QQuickItem* dim = nullptr;
    // The assignment is part of the condition, so the search repeats until an item is found and
    // dim then points to it.
    QTRY_VERIFY((dim = topmostShownItemNamed(running.window->contentItem(), "dim")));
    QVERIFY(waitUntilSettled(running.window));
    const QImage drawn = running.window->grabWindow();
    QVERIFY(drawn.save(screenshotPath("alertOverDashboard_" + market + ".png")));
    QVERIFY(sceneRect(dim).contains(QRectF(QPointF(0, 0), running.window->size())));
    // The header's corner, under the band where one shows, is drawn dimmed.
    const QColor corner = drawn.pixelColor(5, 5);
    // The brightest channel must be below 0x90, that is 144. The band's red of 0xED, 237, would
    // fail if it were not dimmed.
    QVERIFY2(qMax(corner.red(), qMax(corner.green(), corner.blue())) < 0x90,
             qPrintable(corner.name()));

    auto* views = running.context->get<GlobalViewManager>();
    QVERIFY(views);
    QTest::mouseClick(running.window, Qt::LeftButton, {}, sceneCentre(menuButton));
    QTRY_VERIFY(AlertManager::isOpen());
    // A menu opened by the click might need a moment to appear, so the window settles before the
    // menu is checked to be closed.
    QVERIFY(waitUntilSettled(running.window));
    QVERIFY(!views->isMenuOpen());
}

QTEST_MAIN(tst_AlertOverAppDemoJourney)
#include "tst_AlertOverAppDemoJourney.moc"
