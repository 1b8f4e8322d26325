#include "configuration/model/AppConfigModel.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"
#include "launch/events/LoaderProgressEvent.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/BusRecorder.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/JourneyEnd.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QPointingDevice>
#include <QTest>

#include <memory>

// Demonstration mode from the app's first start, with the packaged answers only: a
// representative picks the sign-in on the user-type screen, signs in, the load chain runs to
// the PIN set-up, and the PIN leads to the market's first working screen. In the market whose
// packaged sign-in is a first login, the password change comes first.
class tst_RepLoginDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void signInToTheFirstWorkingScreen_data();
    void signInToTheFirstWorkingScreen();

private:
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<RunningApp> m_app;
    QPointingDevice* m_touch = nullptr;
};

void tst_RepLoginDemoJourney::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_storage = std::make_unique<TempAppStorage>();
    PersistenceModel::unload();
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
}

void tst_RepLoginDemoJourney::cleanup()
{
    m_app.reset();
    m_storage.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

void tst_RepLoginDemoJourney::signInToTheFirstWorkingScreen_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::addColumn<QString>("firstScreen");

    QTest::newRow("full ordering market") << "FR" << false << "OrderDashboardView";
    QTest::newRow("first login, right to left") << "AE" << true << "OrderDashboardView";
    QTest::newRow("become-a-representative landing") << "UK" << false << "OrderDashboardView";
}

void tst_RepLoginDemoJourney::signInToTheFirstWorkingScreen()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    QFETCH(QString, firstScreen);

    BusRecorder recorder(m_app->bus);
    chooseDemoMarket(*m_app, market);
    if (QTest::currentTestFailed())
        return;
    // Each screen of the way draws its texts whole inside the phone's window.
    signInDemoRepresentative(*m_app, m_touch, firstLogin, QStringLiteral("footerButton"), [this] {
        const QStringList cut = textsCutOrOutside(m_app->navigator()->activeView());
        QVERIFY2(cut.isEmpty(),
                 qPrintable(m_app->navigator()->activeViewClass() + u'\n' + cut.join(u'\n')));
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_app->navigator()->activeViewClass(), firstScreen);
    QVERIFY(recorder.count(LoaderProgressEvent::PROGRESS) >= 2);
    QCOMPARE(m_app->context->get<AppConfigModel>()->userVO().pin, 2580);
    shootJourneyEnd(m_app->window, "RepLogin", market);
}

QTEST_MAIN(tst_RepLoginDemoJourney)
#include "tst_RepLoginDemoJourney.moc"
