/*
 * Each test builds a Scene, which sets the inputs of the first-screen choice on a controller
 * harness, calls choose() and reads the result back as one string from outcome(). That string
 * joins the navigator's screens with ">" and adds "+lock" if a lock event was recorded, so a table
 * row can name the whole result. The inputs are bit flags, which lets one test go through every
 * combination in a plain integer loop. The remaining tests look at side effects: the busy overlay,
 * the menu reset, the upgrade dump and the bus handed to log and tracker.
 */
#include "analytics/controllers/OmnitureController.h"
#include "analytics/managers/OmnitureTracker.h"
#include "analytics/model/OmnitureConfigModel.h"
#include "ControllerHarness.h"
#include "core/constants/AppConstants.h"
#include "shell/controllers/FirstScreen.h"
#include "shell/events/AppEvent.h"
#include "shell/events/GlobalEvents.h"
#include "shell/FeatureFakes.h"
#include "shell/ui/view/ViewNavigator.h"

#include <QTest>

namespace {
// Flags are combined with "|" and tested with "&". A failure message that reads "inputs 70"
// therefore means 64 + 4 + 2, that is PinSet, Rep and SetUp.
enum Input {
    Restart = 1 << 0,
    SetUp = 1 << 1,
    Rep = 1 << 2,
    SignedOut = 1 << 3,
    PinSkipped = 1 << 4,
    PinOff = 1 << 5,
    PinSet = 1 << 6,
    WebOrdering = 1 << 7,
    FullOrdering = 1 << 8,
    // Nine flags give (1 << 9) - 1 = 511. A new flag needs this shift raised too, or the
    // combination loop never reaches it.
    AllInputs = (1 << 9) - 1
};

// The app as the choice leaves it: the view stack's screens, and "+lock" when the lock was
// raised behind them.
class Scene {
public:
    // The fakes and analytics beans are added before harness.start(), and user, settings and flags
    // are written after it, so that choose() sees exactly these values. zantByProfile moves web
    // ordering from the market settings to the representative's profile and has no effect without
    // WebOrdering.
    explicit Scene(int inputs, bool zantByProfile = false, bool upgrading = false)
    {
        profile = static_cast<FakeRepProfileModel*>(
            addFeatureFake(*harness.context, QStringLiteral("repProfileModel"), nullptr));
        upgrade = static_cast<FakeUpgradeModel*>(
            addFeatureFake(*harness.context, QStringLiteral("appUpgradeModel"), nullptr));
        updates = static_cast<FakeUpdateManager*>(
            addFeatureFake(*harness.context, QStringLiteral("updateManager"), nullptr));
        harness.add<OmnitureConfigModel>(QStringLiteral("omnitureConfigModel"));
        harness.add<OmnitureController>(QStringLiteral("omnitureController"));
        tracker = harness.add<OmnitureTracker>(QStringLiteral("omnitureTracker"));
        harness.start();
        UserVO& user = harness.config->userVO();
        user.isSetupDone = inputs & SetUp ? 1 : 0;
        user.isRep = inputs & Rep ? 1 : 0;
        user.pin = inputs & PinSet ? 1234 : AppConstants::DEFAULT_PIN_CODE;
        AppConfigVO settings;
        settings.isSkipPin = inputs & PinSkipped ? 1 : 0;
        // This setting is inverted against its flag: PinOff stores 0, and a scene without PinOff
        // stores 1.
        settings.enableDisablePin = inputs & PinOff ? 0 : 1;
        const bool zantSettings = (inputs & WebOrdering) && !zantByProfile;
        settings.enableZantMarket = zantSettings ? 1 : 0;
        settings.isZantRolloutComplete = zantSettings ? 1 : 0;
        harness.config->setSettings(settings);
        if ((inputs & WebOrdering) && zantByProfile)
            profile->repProfileVO.isZantREP = AppConstants::ZANT_REP;
        // These two are static and outlive the harness. Each scene writes both, whether its flag
        // is set or not, so nothing carries over from the scene before.
        AppConstants::isRepLogout = inputs & SignedOut;
        AppConstants::supportFullRepOrd = inputs & FullOrdering;
        harness.controller->state().isAppRestart = inputs & Restart;
        upgrade->upgrading = upgrading;
    }

    void choose() { harness.controller->part<FirstScreen>().chooseFirstScreen(); }

    // Several lock events still give a single "+lock". With the screens ResetView and
    // BrochureListView and no lock, the result is "ResetView>BrochureListView".
    QString outcome() const
    {
        QStringList screens;
        for (const ViewNavigator::Entry& entry : harness.app->viewNavigator()->entries())
            screens.append(entry.viewClass);
        const int locks = harness.recorder->count(AppEvent::LOCK_APP);
        return screens.join(u'>') + (locks ? QStringLiteral("+lock") : QString());
    }

    ControllerHarness harness;
    FakeRepProfileModel* profile = nullptr;
    FakeUpgradeModel* upgrade = nullptr;
    OmnitureTracker* tracker = nullptr;
    FakeUpdateManager* updates = nullptr;
};
} // namespace

// The first screen the app opens with, for every kind of user and market.
class tst_FirstScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOneScreenForEachKindOfUser_data();
    void opensOneScreenForEachKindOfUser();
    void everyCombinationOpensExactlyOneFirstScreen();
    void restartKeepsTheBusyOverlayAndResetsTheMenu();
    void restartOverARunningFramePushesTheLaunchScreen();
    void freshStartAfterAnUpgradeDropsTheDump();
    void logAndAnalyticsGetTheBusOnlyNow();
};

void tst_FirstScreen::opensOneScreenForEachKindOfUser_data()
{
    QTest::addColumn<int>("inputs");
    QTest::addColumn<bool>("zantByProfile");
    QTest::addColumn<QString>("outcome");

    // Rows for a representative build on this pair, because without SetUp the choice ends on the
    // launch screen, as the first row shows.
    const int rep = SetUp | Rep;
    QTest::newRow("not set up") << 0 << false << "LaunchView";
    QTest::newRow("customer") << int(SetUp) << false << "ResetView>BrochureListView";
    QTest::newRow("customer, web ordering")
        << (SetUp | WebOrdering) << false << "ResetView>ZantInAppView";
    QTest::newRow("signed out, PIN set") << (rep | SignedOut | PinSet) << false << "RepLoginView";
    QTest::newRow("PIN set") << (rep | PinSet) << false << "ResetView+lock";
    QTest::newRow("PIN set, full ordering")
        << (rep | PinSet | FullOrdering) << false << "ResetView+lock";
    QTest::newRow("PIN skipped") << (rep | PinSet | PinSkipped) << false
                                 << "ResetView>BrochureListView";
    QTest::newRow("PIN skipped, full ordering")
        << (rep | PinSet | PinSkipped | FullOrdering) << false << "ResetView>OrderDashboardView";
    QTest::newRow("PIN off, web ordering")
        << (rep | PinSet | PinOff | WebOrdering) << false << "ResetView>ZantInAppView";
    QTest::newRow("PIN off, web ordering representative")
        << (rep | PinSet | PinOff | WebOrdering) << true << "ResetView>ZantInAppView";
    QTest::newRow("no PIN") << rep << false << "ResetView>BrochureListView";
    QTest::newRow("no PIN, full ordering")
        << (rep | FullOrdering) << false << "ResetView>OrderDashboardView";
    QTest::newRow("restart") << (Restart | rep | PinSet) << false << "LaunchView";
}

void tst_FirstScreen::opensOneScreenForEachKindOfUser()
{
    QFETCH(int, inputs);
    QFETCH(bool, zantByProfile);
    QFETCH(QString, outcome);
    Scene scene(inputs, zantByProfile);
    // The overlay is opened before the choice so that the last check can tell whether the choice
    // closed it: only a restart leaves it open.
    LoadingManager::showBusyLoader();
    scene.choose();
    QCOMPARE(scene.outcome(), outcome);
    // The state flag must agree with the recorded lock event; it is true for the "+lock" rows and
    // false for the others.
    QCOMPARE(scene.harness.controller->state().isLockAddedOnLaunch, outcome.endsWith("+lock"));
    QCOMPARE(LoadingManager::isOpen(), bool(inputs & Restart));
}

// No state of the user record and the market settings leaves the app on its splash, and none
// opens two screens.
void tst_FirstScreen::everyCombinationOpensExactlyOneFirstScreen()
{
    const QStringList outcomes{"LaunchView",
                               "RepLoginView",
                               "ResetView+lock",
                               "ResetView>BrochureListView",
                               "ResetView>OrderDashboardView",
                               "ResetView>ZantInAppView"};
    // Runs 512 scenes, each with its own harness. Web ordering comes from the settings here, since
    // zantByProfile keeps its default of false; the profile variant is covered by a table row.
    for (int inputs = 0; inputs <= AllInputs; ++inputs) {
        Scene scene(inputs);
        scene.choose();
        const QString outcome = scene.outcome();
        QVERIFY2(outcomes.contains(outcome),
                 qPrintable(QStringLiteral("inputs %1 gave \"%2\"").arg(inputs).arg(outcome)));
    }
}

void tst_FirstScreen::restartKeepsTheBusyOverlayAndResetsTheMenu()
{
    Scene scene(Restart | SetUp);
    LoadingManager::showBusyLoader();
    scene.choose();
    QCOMPARE(scene.harness.recorder->count(GlobalEvents::RESET_MENU_PANEL), 1);
    // The whole map is compared, so an additional entry in the view data would fail as well.
    QCOMPARE(scene.harness.app->viewNavigator()->activeViewData().toMap(),
             (QVariantMap{{QStringLiteral("isAppRestart"), true}}));
    // The restart flag is used up by the choice; left set, it would turn the next choice into a
    // restart too.
    QVERIFY(!scene.harness.controller->state().isAppRestart);
    QVERIFY(LoadingManager::isOpen());
}

void tst_FirstScreen::restartOverARunningFramePushesTheLaunchScreen()
{
    Scene scene(SetUp);
    scene.choose();
    // The same controller chooses a second time, so the first two screens are already on the stack
    // and the launch screen lands on top of them instead of replacing them.
    scene.harness.controller->state().isAppRestart = true;
    scene.choose();
    QCOMPARE(scene.outcome(), QStringLiteral("ResetView>BrochureListView>LaunchView"));
}

void tst_FirstScreen::freshStartAfterAnUpgradeDropsTheDump()
{
    // Inputs 0 describe a user who is not set up, and the third argument marks an upgrade in
    // progress. The choice must clear that mark and ask the update manager for one deletion.
    Scene scene(0, false, true);
    scene.choose();
    QCOMPARE(scene.outcome(), QStringLiteral("LaunchView"));
    QVERIFY(!scene.upgrade->upgrading);
    QCOMPARE(scene.updates->deletes, 1);
}

void tst_FirstScreen::logAndAnalyticsGetTheBusOnlyNow()
{
    Scene scene(SetUp);
    // The log's dispatcher is static, so this also needs the bus of an earlier test's harness to
    // be gone from it by now.
    QVERIFY(!LogModel::dispatcher);
    QVERIFY(!scene.tracker->dispatcher());
    scene.choose();
    QCOMPARE(LogModel::dispatcher.data(), scene.harness.bus.get());
    QCOMPARE(scene.tracker->dispatcher(), scene.harness.bus.get());
}

QTEST_GUILESS_MAIN(tst_FirstScreen)
#include "tst_FirstScreen.moc"
