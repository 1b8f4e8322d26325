#include "core/constants/AppConstants.h"
#include "core/managers/LoadingManager.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/vo/MenuEntry.h"
#include "shell/ui/comp/MenuPanel.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// A right-to-left market in the running app: the first run, where the direction is chosen on
// the launch screen, and the start after it, where the stored direction is read first, draw
// the same mirrored screens.
class tst_RightToLeftDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void cleanup() { m_run.reset(); }
    void firstRunHeaderIsMirrored();
    void restartMenuDrawsItsPromptAndTheShownScreen_data();
    void restartMenuDrawsItsPromptAndTheShownScreen();

private:
    void signInAE();
    void signIn(const QString& market, const QString& language, bool withPin = true);
    QQuickItem* openMenu();
    void restart(bool withPin = true);
    void typedWordClearsTheIcon(QQuickItem* menu, const QQuickItem* apart);

    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

namespace {
// The pixels of item's area in the drawn window darker than mid grey, outside the area of
// other: text drawn on the white field, beside the field's icon.
int darkPixelsIn(QQuickWindow* window, const QQuickItem* item, const QQuickItem* other)
{
    const QImage drawn = window->grabWindow();
    const qreal ratio = window->effectiveDevicePixelRatio();
    const QRectF area = sceneRect(item);
    const QRectF skipped = sceneRect(other);
    const QRect pixels =
        QRectF(area.topLeft() * ratio, area.size() * ratio).toRect() & drawn.rect();
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            dark += !skipped.contains(QPointF(x, y) / ratio) && qGray(drawn.pixel(x, y)) < 128;
    }
    return dark;
}
} // namespace

void tst_RightToLeftDemoJourney::signInAE()
{
    signIn(QStringLiteral("AE"), QString());
}

// The demonstration representative signed in on a first run in market, in language where the
// market has several; Egypt's start opens the sign-in itself. Without withPin the PIN is
// skipped on its pad, so a later start opens on the working screen with no lock.
void tst_RightToLeftDemoJourney::signIn(const QString& market, const QString& language,
                                        bool withPin)
{
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
    RunningApp& app = *m_run->running;
    const bool egypt = market == QLatin1String("EG");
    chooseDemoMarket(app, market, egypt ? QStringLiteral("RepLoginView") : QString(), language);
    if (QTest::currentTestFailed())
        return;
    if (withPin) {
        signInDemoRepresentative(app, m_touch, !egypt);
    } else {
        QVERIFY(egypt);
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(),
                                  QStringLiteral("RepLoginView"), 10000);
        QVERIFY(waitUntilSettled(app.window));
        demo_sign_in::type(app, demo_sign_in::part(app, "accountField"), "demo");
        demo_sign_in::type(app, demo_sign_in::part(app, "passwordField"), "secret");
        demo_sign_in::tap(app, "loginButton");
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), QStringLiteral("RepLockView"),
                                  30000);
        QTRY_VERIFY(demo_sign_in::part(app, "skipPinLink") &&
                    demo_sign_in::part(app, "skipPinLink")->isVisible());
        demo_sign_in::tap(app, "skipPinLink");
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), demoRepresentativeScreen(),
                                  30000);
    }
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    QVERIFY(waitUntilSettled(m_run->running->window));
}

QQuickItem* tst_RightToLeftDemoJourney::openMenu()
{
    RunningApp& app = *m_run->running;
    auto* shell = app.context->get<GlobalViewManager>();
    demo_sign_in::tap(app, "menuButton");
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(shell->isMenuOpen(), 10000);
        QVERIFY(waitUntilSettled(app.window));
    }();
    return app.app->menuPanel();
}

// The app started again on the same storage: the screen lock, lifted by the PIN set at sign-in.
void tst_RightToLeftDemoJourney::restart(bool withPin)
{
    m_run->running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
    m_run->running = std::make_unique<RunningApp>();
    RunningApp& app = *m_run->running;
    QVERIFY(app.window);
    if (!withPin) {
        QTRY_COMPARE_WITH_TIMEOUT(app.navigator()->activeViewClass(), demoRepresentativeScreen(),
                                  30000);
        QTRY_VERIFY_WITH_TIMEOUT(!app.window->findChild<QQuickItem*>("launchSplash"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
        QVERIFY(waitUntilSettled(app.window));
        return;
    }
    QPointer<PopOverView> lock;
    ScreenLock& screenLock = app.context->get<ApplicationController>()->part<ScreenLock>();
    QTRY_VERIFY_WITH_TIMEOUT((lock = screenLock.lockOverlay()) && lock->isOpen(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!app.window->findChild<QQuickItem*>("launchSplash"), 20000);
    QVERIFY(waitUntilSettled(app.window));
    tapPinKeys(app.window, m_touch, lock.data(), QStringLiteral("2580"));
    QTRY_VERIFY_WITH_TIMEOUT(!lock, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 60000);
    QVERIFY(waitUntilSettled(app.window));
}

void tst_RightToLeftDemoJourney::firstRunHeaderIsMirrored()
{
    signInAE();
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    const QQuickItem* button = demo_sign_in::part(app, "menuButton");
    QVERIFY(button);
    QVERIFY2(sceneCentre(button).x() > app.window->width() / 2,
             qPrintable(QString::number(sceneCentre(button).x())));
    QQuickItem* menu = openMenu();
    QVERIFY(menu);
    const QQuickItem* icon = findItemNamed(menu, "searchIcon");
    QVERIFY(icon);
    QVERIFY(sceneCentre(icon).x() > menu->mapToScene({menu->width() / 2, 0}).x());
    // The prompt starts clear of the icon beside it.
    const QQuickItem* prompt = findItemNamed(findItemNamed(menu, "searchField"), "promptLabel");
    QVERIFY(prompt);
    QVERIFY2(sceneRect(icon).left() - sceneRect(prompt).right() >= 5,
             qPrintable(QString::number(sceneRect(icon).left() - sceneRect(prompt).right())));
    typedWordClearsTheIcon(menu, button);
}

// A word typed in the open menu's search field is drawn clear of the icon at the field's
// right end: the icon's area draws as much ink as before. apart lies outside that area.
void tst_RightToLeftDemoJourney::typedWordClearsTheIcon(QQuickItem* menu, const QQuickItem* apart)
{
    RunningApp& app = *m_run->running;
    const QQuickItem* icon = findItemNamed(menu, "searchIcon");
    const QQuickItem* field = findItemNamed(menu, "searchField");
    auto* input = field ? field->property("txt").value<QQuickItem*>() : nullptr;
    QVERIFY(icon && input);
    const int iconInk = darkPixelsIn(app.window, icon, apart);
    QTest::mouseClick(app.window, Qt::LeftButton, {}, sceneCentre(input));
    QTRY_VERIFY(input->hasActiveFocus());
    for (const char key : {'l', 'i', 'p'})
        QTest::keyClick(app.window, key);
    QTRY_COMPARE(input->property("text").toString(), QStringLiteral("lip"));
    QVERIFY(waitUntilSettled(app.window));
    QCOMPARE(darkPixelsIn(app.window, icon, apart), iconInk);
}

void tst_RightToLeftDemoJourney::restartMenuDrawsItsPromptAndTheShownScreen_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("withPin");
    QTest::newRow("AE") << "AE" << QString() << true;
    QTest::newRow("EG in Arabic, PIN skipped") << "EG"
                                               << "ar" << false;
}

void tst_RightToLeftDemoJourney::restartMenuDrawsItsPromptAndTheShownScreen()
{
    QFETCH(QString, market);
    QFETCH(QString, language);
    QFETCH(bool, withPin);
    signIn(market, language, withPin);
    if (QTest::currentTestFailed())
        return;
    restart(withPin);
    if (QTest::currentTestFailed())
        return;
    RunningApp& app = *m_run->running;
    const QString shown = app.navigator()->activeViewClass();
    const QQuickItem* button = demo_sign_in::part(app, "menuButton");
    QVERIFY(button);
    QVERIFY(sceneCentre(button).x() > app.window->width() / 2);
    auto* menu = qobject_cast<MenuPanel*>(openMenu());
    QVERIFY(menu);

    const QQuickItem* field = findItemNamed(menu, "searchField");
    QVERIFY(field);
    const QQuickItem* prompt = findItemNamed(field, "promptLabel");
    QVERIFY(prompt);
    QVERIFY(!prompt->property("text").toString().isEmpty());
    QVERIFY(prompt->isVisible());
    QVERIFY(prompt->opacity() > 0);
    QVERIFY(prompt->width() > 0);
    const QQuickItem* icon = findItemNamed(menu, "searchIcon");
    QVERIFY(icon);
    QVERIFY2(darkPixelsIn(app.window, prompt, icon) > 20, "the prompt draws nothing");

    // The menu names the dashboard with its own spelling of the screen's class.
    QCOMPARE(menu->entryAt(menu->highlightIndex()).value(MenuEntry::VIEW).toString().toLower(),
             shown.toLower());
    typedWordClearsTheIcon(menu, button);
}

QTEST_MAIN(tst_RightToLeftDemoJourney)
#include "tst_RightToLeftDemoJourney.moc"
