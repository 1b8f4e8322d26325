/*
 * Builds the application twice over one temporary storage and checks that a PIN set in the first
 * run locks the second. The first run signs in, types the PIN twice on the RepLockView pad and
 * waits until the user record holds it. The second run has to put up the lock by itself, refuse
 * 1111, accept 2580 and land on the market's start view. The storage links the two runs, so it
 * must outlive both.
 */
#include "account/model/LoginModel.h"
#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/ApplicationController.h"
#include "shell/controllers/ScreenLock.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/MarketText.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"

#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Demonstration mode without a network: a representative signs in with the packaged answer,
// sets a PIN, and the app started again opens on the screen lock, which the PIN lifts.
class tst_LockDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void restartOpensTheLaunchLock();

private:
    void touchKeys(RunningApp& running, QQuickItem* root, const QString& keys);

    QPointingDevice* m_touch = nullptr;
};

void tst_LockDemoJourney::touchKeys(RunningApp& running, QQuickItem* root, const QString& keys)
{
    QVERIFY(root);
    for (const QChar key : keys) {
        const QQuickItem* item = findItemNamed(root, "lockKey_" + QString(key));
        QVERIFY2(item, qPrintable(QString(key)));
        const QPoint at = sceneCentre(item);
        // Each touch sequence is sent when its temporary is destroyed at the semicolon, so press
        // and release arrive as two separate events.
        QTest::touchEvent(running.window, m_touch).press(0, at, running.window);
        QTest::touchEvent(running.window, m_touch).release(0, at, running.window);
    }
}

void tst_LockDemoJourney::restartOpensTheLaunchLock()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_touch = QTest::createTouchDevice();
    // Declared before the app pointer, so it is destroyed after it even when a failed check
    // returns early.
    TempAppStorage storage;
    PersistenceModel::unload();

    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    chooseDemoMarket(*running, "FR");
    // A failed check inside a helper only returns from that helper, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;

    // Signed in with the packaged answer, the representative sets the PIN 2580.
    auto* login = running->context->get<LoginModel>();
    auto* config = running->context->get<AppConfigModel>();
    QVERIFY(login && config);
    login->validateRepUser("demo", "secret");
    QTRY_VERIFY(!config->userVO().token.isEmpty());
    config->userVO().isRep = 1;
    ViewNavigator* navigator = running->navigator();
    navigator->pushView("RepLockView");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("RepLockView"), 10000);
    QVERIFY(waitUntilSettled(running->window));
    touchKeys(*running, navigator->activeView(), "2580");
    // The emptied first box shows that the pad has taken the first entry; typing sooner could mix
    // the confirming digits into it.
    QTRY_VERIFY(
        findItemNamed(navigator->activeView(), "pinBox0")->property("text").toString().isEmpty());
    touchKeys(*running, navigator->activeView(), "2580");
    QTRY_COMPARE(config->userVO().pin, 2580);
    QTRY_COMPARE(config->userVO().isSetupDone, 1);
    QTRY_VERIFY_WITH_TIMEOUT(navigator->activeViewClass() != QLatin1String("RepLockView"), 10000);

    // The app started again: the lock over an empty screen.
    running.reset();
    // Static state outlives the app object, so it is cleared between the runs, after the old app
    // is gone and before the new one is built. The storage stays untouched, which makes this a
    // restart and not a first start.
    AppConstants::resetState();
    PersistenceModel::unload();
    running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    // A QPointer turns null when the pop-over is destroyed, which is how the unlocking is detected
    // below.
    QPointer<PopOverView> lock;
    ScreenLock& screenLock = running->context->get<ApplicationController>()->part<ScreenLock>();
    // The overlay is fetched anew on each poll, because it may not exist yet when the app has just
    // started.
    QTRY_VERIFY_WITH_TIMEOUT((lock = screenLock.lockOverlay()) && lock->isOpen(), 20000);
    QCOMPARE(lock->objectName(), QStringLiteral("repLockPopOverView"));
    QTRY_VERIFY_WITH_TIMEOUT(!running->window->findChild<QQuickItem*>("launchSplash"), 20000);
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(running->window->grabWindow().save(screenshotPath("RepLockPopOverView_demo_FR.png")));
    // A wrong PIN is told as wrong, not as two entries that differ.
    touchKeys(*running, lock, "1111");
    const QQuickItem* error = findItemNamed(lock, "errorLine");
    QVERIFY(error);
    QTRY_VERIFY(error->isVisible() && !error->property("text").toString().isEmpty());
    QCOMPARE(error->property("text").toString(), marketText(*running, "pin_error_valid"));
    // The next entry must begin with empty boxes, or the 2580 would follow leftover digits.
    QTRY_VERIFY(findItemNamed(lock, "pinBox0")->property("text").toString().isEmpty());
    touchKeys(*running, lock, "2580");
    QTRY_VERIFY_WITH_TIMEOUT(!lock, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(running->navigator()->activeViewClass(),
                              AppConstants::supportFullRepOrd ? QStringLiteral("OrderDashboardView")
                                                              : QStringLiteral("BrochureListView"),
                              10000);

    running.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_LockDemoJourney)
#include "tst_LockDemoJourney.moc"
