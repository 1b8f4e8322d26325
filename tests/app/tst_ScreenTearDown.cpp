#include "core/context/PresentationModel.h"
#include "core/events/EventBus.h"
#include "shell/events/ViewEvent.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoAppRun.h"
#include "support/DemoMarket.h"
#include "support/DemoSignIn.h"
#include "support/QuickSettle.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
// A screen until it is gone: its presentation models and, at its tear-down, the ones that had
// been released (torn down and off the bus) by then.
class TearDownWatch {
public:
    TearDownWatch(MobileView* screen, EventBus& bus)
        : m_screen(screen)
    {
        for (PresentationModel* model : screen->findChildren<PresentationModel*>())
            m_models.append(model);
        QObject::connect(screen, &MobileView::tearDown, screen, [this, &bus] {
            for (const QPointer<PresentationModel>& model : m_models) {
                if (model && model->isDestroyed() && bus.handlerCount(model) == 0)
                    m_released.append(model.data());
            }
        });
    }

    const QList<QPointer<PresentationModel>>& models() const { return m_models; }
    bool released(QObject* model) const { return m_released.contains(model); }
    bool allReleased() const { return m_released.size() == m_models.size(); }
    bool gone() const { return m_screen.isNull(); }
    // The models went with the screen, deleted by their owner.
    bool modelsGone() const
    {
        return std::all_of(m_models.begin(), m_models.end(),
                           [](const QPointer<PresentationModel>& model) { return model.isNull(); });
    }

private:
    QPointer<MobileView> m_screen;
    QList<QPointer<PresentationModel>> m_models;
    QList<QObject*> m_released;
};
} // namespace

// Screens left in the running app release their presentation models through the models' own
// release and leave them to their owner: no binding reads a model that was deleted under it.
class tst_ScreenTearDown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_touch = QTest::createTouchDevice(); }
    void init();
    void cleanup() { m_run.reset(); }
    void dashboardAndSavedOrders();
    void findARepresentative();

private:
    MobileView* active() const
    {
        return qobject_cast<MobileView*>(m_run->running->navigator()->activeView());
    }
    QQuickItem* part(const QString& name) const
    {
        return const_cast<QQuickItem*>(findItemNamed(active(), name));
    }
    void waitFor(const QString& screen);
    void verifyReleased(const TearDownWatch& watch);

    std::unique_ptr<DemoAppRun> m_run;
    QPointingDevice* m_touch = nullptr;
};

void tst_ScreenTearDown::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("TypeError")));
    m_run = std::make_unique<DemoAppRun>();
    QVERIFY(m_run->started());
}

void tst_ScreenTearDown::waitFor(const QString& screen)
{
    QTRY_COMPARE_WITH_TIMEOUT(m_run->running->navigator()->activeViewClass(), screen, 15000);
    QVERIFY(waitUntilSettled(m_run->running->window));
}

void tst_ScreenTearDown::verifyReleased(const TearDownWatch& watch)
{
    QVERIFY(!watch.models().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(watch.gone(), 10000);
    QVERIFY(watch.allReleased());
    QVERIFY(watch.modelsGone());
    QVERIFY(waitUntilSettled(m_run->running->window));
}

// The dashboard, whose panel carries a model of its own, is torn down under the saved orders;
// the saved orders go on the way back.
void tst_ScreenTearDown::dashboardAndSavedOrders()
{
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, "FR");
    if (QTest::currentTestFailed())
        return;
    signInDemoRepresentative(app, m_touch, false);
    if (QTest::currentTestFailed())
        return;
    waitFor("OrderDashboardView");
    QTRY_VERIFY(part("ordersDashboard"));
    QObject* panelModel = part("ordersDashboard")->property("presentationModel").value<QObject*>();
    QVERIFY(panelModel);
    QVERIFY(app.bus.handlerCount(panelModel) > 0);
    const TearDownWatch dashboard(active(), app.bus);

    demo_sign_in::tap(app, "repPendingOrdersInfo");
    waitFor("MyOrdersView");
    QTRY_VERIFY_WITH_TIMEOUT(part("orderList") && part("orderList")->isVisible(), 10000);
    QVERIFY(dashboard.released(panelModel));
    verifyReleased(dashboard);

    const TearDownWatch savedOrders(active(), app.bus);
    demo_sign_in::tap(app, "backButton");
    waitFor("OrderDashboardView");
    verifyReleased(savedOrders);
}

void tst_ScreenTearDown::findARepresentative()
{
    RunningApp& app = *m_run->running;
    chooseDemoMarket(app, "FR");
    if (QTest::currentTestFailed())
        return;
    app.bus.raise(ViewEvent::FIND_A_REP);
    waitFor("FindARepView");
    QTRY_VERIFY(part("findARepForm") && part("findARepForm")->isVisible());
    const TearDownWatch findRep(active(), app.bus);
    app.navigator()->popView();
    verifyReleased(findRep);
}

QTEST_MAIN(tst_ScreenTearDown)
#include "tst_ScreenTearDown.moc"
