/*
 * Runs the whole app against a local fake gateway and drives its real view stack with mouse
 * clicks. init() starts the app and waits until the launch view is free of its splash, so each row
 * starts from the same screen. One test pushes a result screen with an outcome record, clicks back
 * or Home, and checks the landing view, the saved steps and the tracked page load. The other goes
 * from an intro page to the first form step and back. Both wait for the active class, then for the
 * view object, then for a control with a size, since these become ready at different moments.
 */
#include "appointments/model/AppointmentModel.h"
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/model/PersistenceModel.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/FakeAnalyticsExtension.h"
#include "support/FakeGateway.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// The two result screens on the running app's own view stack, pushed as the forms push them
// with an outcome record: back returns to the screen beneath and keeps the saved steps, Home
// leaves for its start screen with the steps emptied, and the self confirmation's page load
// carries its event.
class tst_AppointmentResultsInApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void leavingTheResultScreen_data();
    void leavingTheResultScreen();
    void introPageAroundTheFirstStep_data();
    void introPageAroundTheFirstStep();

private:
    // The app is declared last and so destroyed first, while the analytics fake, storage and
    // gateway it works with still exist.
    std::unique_ptr<FakeAnalyticsExtension> m_analytics;
    std::unique_ptr<TempAppStorage> m_storage;
    std::unique_ptr<FakeGateway> m_gateway;
    std::unique_ptr<RunningApp> m_app;
};

void tst_AppointmentResultsInApp::init()
{
    // Created before the app, so that page loads from startup onwards can be recorded.
    m_analytics = std::make_unique<FakeAnalyticsExtension>();
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    m_storage = std::make_unique<TempAppStorage>();
    // Drops persisted state held in memory after the temporary storage is in place and before the
    // app starts, so an earlier row's data does not leak into this one.
    PersistenceModel::unload();
    m_gateway = std::make_unique<FakeGateway>();
    QVERIFY(m_gateway->start());
    m_gateway->serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    // The override must be set before the app is built, so its network probe goes to the local
    // server started above and not to an outside address.
    Settings::setOverride("networkProbeUrl", m_gateway->url("/probe").toString());
    m_app = std::make_unique<RunningApp>();
    QVERIFY(m_app->window);
    ViewNavigator* navigator = m_app->navigator();
    // Startup gets 20 seconds per wait instead of the usual five. The class name alone is not
    // enough: the splash must also be gone, both from the app and from the item tree, or it could
    // still cover the controls that are clicked later.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->app->landingSplashScreen() && navigator->activeView(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->window->findChild<QQuickItem*>("launchSplash"), 20000);
}

void tst_AppointmentResultsInApp::cleanup()
{
    // The app goes first, then the state in memory, and only then the gateway and the storage
    // behind them.
    m_app.reset();
    PersistenceModel::unload();
    m_gateway.reset();
    m_storage.reset();
    m_analytics.reset();
}

void tst_AppointmentResultsInApp::leavingTheResultScreen_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QString>("modelId");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("landsOn");
    QTest::addColumn<bool>("stepsKept");
    QTest::addColumn<bool>("event61");

    // Code 10631 gives a back button on both screens and the submitted record gives Home, so these
    // two records are enough to reach both exits.
    const QVariantMap refused{{"errCd", 10631}, {"errMsg", "Already a representative."}};
    const QVariantMap submitted{{"isSubmited", true}};
    QTest::newRow("self, back") << "ErrorInfoView"
                                << "selfAppointmentModel" << refused << "backButton"
                                << "LaunchView" << true << false;
    // This is the one row that expects event61; the field confirmation below uses the same record
    // and must not send it.
    QTest::newRow("self confirmation, Home") << "ErrorInfoView"
                                             << "selfAppointmentModel" << submitted << "homeButton"
                                             << "UserTypeView" << false << true;
    QTest::newRow("field, back") << "FieldAppointmentInfoView"
                                 << "fieldAppointmentModel" << refused << "backButton"
                                 << "LaunchView" << true << false;
    QTest::newRow("field confirmation, Home")
        << "FieldAppointmentInfoView"
        << "fieldAppointmentModel" << submitted << "homeButton"
        << "OrderDashboardView" << false << false;
}

void tst_AppointmentResultsInApp::leavingTheResultScreen()
{
    QFETCH(QString, viewClass);
    QFETCH(QString, modelId);
    QFETCH(QVariantMap, record);
    QFETCH(QString, button);
    QFETCH(QString, landsOn);
    QFETCH(bool, stepsKept);
    QFETCH(bool, event61);
    // Both model ids lead to the same base type, so one test body serves the self and the field
    // flow.
    auto* model = qobject_cast<AppointmentModel*>(m_app->context->byId(modelId));
    QVERIFY(model);
    const QVariantList steps{QVariantMap{{"emailAddrTxt", "ada@example.com"}}};
    // The model is seeded with values that differ from the cleared state: one step, position 1 and
    // a set back flag. Leaving with Home must turn them into an empty list and 0, and back must
    // keep the first two.
    model->setModelStepData(steps);
    model->setCurrentStep(1);
    model->setBackStack(true);
    ViewNavigator* navigator = m_app->navigator();
    // Taken before the push, so that after back an equal length shows the result screen was really
    // removed and nothing else was added.
    const int depth = navigator->length();

    navigator->pushView(viewClass, record);
    QTRY_COMPARE(navigator->activeViewClass(), viewClass);
    QTRY_VERIFY(navigator->activeView());
    QQuickItem* control = navigator->activeView()->findChild<QQuickItem*>(button);
    QVERIFY(control);
    // A button can be visible before its picture gives it a width, and a click on an item without
    // a size would miss.
    QTRY_VERIFY(control->isVisible() && control->width() > 0);
    // Waits for the transition to end, so that the button no longer moves between working out its
    // centre and clicking there.
    QVERIFY(waitUntilSettled(m_app->window));
    const QList<FakeAnalyticsExtension::Call> pages = m_analytics->callsOf("trackPageLoad");
    QVERIFY(!pages.isEmpty());
    // The last page load belongs to the result screen, because the click that leaves it comes
    // later. The comparison runs in both directions: the event must be there for one row and
    // absent for the others.
    QCOMPARE(pages.last().texts.contains(QStringLiteral("event61")), event61);

    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(control));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), landsOn, 10000);
    QCOMPARE(model->modelStepData(), stepsKept ? steps : QVariantList());
    QCOMPARE(model->currentStep(), stepsKept ? 1 : 0);
    // Only back returns to the earlier stack, so the flag and the depth are checked for those rows
    // alone; Home goes to another start screen.
    if (stepsKept) {
        QVERIFY(!model->isBackStack());
        QCOMPARE(navigator->length(), depth);
    }
}

void tst_AppointmentResultsInApp::introPageAroundTheFirstStep_data()
{
    QTest::addColumn<QString>("intro");
    QTest::addColumn<QString>("step");
    QTest::newRow("self") << "SelfApptContentView"
                          << "SelfAppointmentView";
    QTest::newRow("field") << "FieldApptContentView"
                           << "FieldAppointmentView";
}

// Continue opens the form's first step above the intro page; back from it shows the page again.
void tst_AppointmentResultsInApp::introPageAroundTheFirstStep()
{
    QFETCH(QString, intro);
    QFETCH(QString, step);
    ViewNavigator* navigator = m_app->navigator();
    // Pushed without a record, unlike the result screens: the intro page needs no outcome.
    navigator->pushView(intro);
    QTRY_COMPARE(navigator->activeViewClass(), intro);
    QTRY_VERIFY(navigator->activeView());
    QQuickItem* next = navigator->activeView()->findChild<QQuickItem*>("continueButton");
    QVERIFY(next);
    QTRY_VERIFY(next->isVisible() && next->width() > 0);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(next));
    // The same steps as for the first click follow here, because the form step is a new view with
    // its own items and its own transition.
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), step, 10000);
    QTRY_VERIFY(navigator->activeView());
    QQuickItem* back = navigator->activeView()->findChild<QQuickItem*>("backButton");
    QVERIFY(back);
    QTRY_VERIFY(back->isVisible() && back->width() > 0);
    QVERIFY(waitUntilSettled(m_app->window));
    QTest::mouseClick(m_app->window, Qt::LeftButton, {}, sceneCentre(back));
    // A leave dialog, where the flow asks one, is answered with leave.
    if (AlertManager::isOpen())
        AlertManager::alertPopup()->pressButton();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), intro, 10000);
    QTRY_VERIFY(navigator->activeView());
    // The header is looked up again in the view now active. Its text shows that the page has
    // content again, and not merely that the class name matches.
    QQuickItem* header = navigator->activeView()->findChild<QQuickItem*>("headerLabel");
    QVERIFY(header);
    QTRY_VERIFY(!header->property("text").toString().isEmpty());
}

QTEST_MAIN(tst_AppointmentResultsInApp)
#include "tst_AppointmentResultsInApp.moc"
