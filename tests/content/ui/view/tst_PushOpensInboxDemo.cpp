/*
 * Starts the app against a local gateway and sends it one push message at two moments, before the
 * start and while it runs. The first is kept back by the controller's pause flag until a demo
 * market is chosen; the second is sent only after the in-box has been left. Each time the
 * navigator shows where the message led, and at the end the fake analytics calls are searched for
 * the click.
 */
#include "AppConfigModel.h"
#include "AppConstants.h"
#include "AppInvocations.h"
#include "BexaMobileApp.h"
#include "DemoMarket.h"
#include "FakeAnalyticsExtension.h"
#include "FakeGateway.h"
#include "LocalPushService.h"
#include "LoginModel.h"
#include "MyMessagesModel.h"
#include "PersistenceModel.h"
#include "PushController.h"
#include "RunningApp.h"
#include "Settings.h"
#include "TempAppStorage.h"
#include "ViewNavigator.h"

#include <memory>
#include <QQuickItem>
#include <QTest>

// A push message handed to the running app through the desktop's push stand-in in
// demonstration mode: it opens the in-box on the message's row, and the click reaches the
// analytics kit.
class tst_PushOpensInboxDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messageOpensTheInboxRow();
};

void tst_PushOpensInboxDemo::messageOpensTheInboxRow()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    TempAppStorage storage;
    // Static state outlives an app object, so it is dropped before this app is made and once more
    // after it is gone.
    PersistenceModel::unload();
    FakeGateway gateway;
    QVERIFY(gateway.start());
    gateway.serve("/probe", FakeGateway::Response::text("<html/>", 200, "text/html"));
    Settings::setOverride("networkProbeUrl", gateway.url("/probe").toString());
    FakeAnalyticsExtension analytics;

    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    AppInvocations invocations(QStringLiteral("tst_PushOpensInboxDemo"));
    running->app->attachInvocations(&invocations);
    LocalPushService push(nullptr, &invocations, [] { return false; });
    auto* controller = running->context->get<PushController>();
    QVERIFY(controller);

    // Before the start the message is held.
    push.deliver({{"msgType", "custOrderAccepted"}, {"msgId", "42"}}, "Order accepted");
    QVERIFY(controller->isNotificationPaused);

    chooseDemoMarket(*running, "FR");
    // A failed check inside chooseDemoMarket returns only from that helper, so the test has to
    // stop itself here.
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(AppConstants::isAppStarted);
    ViewNavigator* navigator = running->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyMessagesView"),
                              10000);
    QVERIFY(!controller->isNotificationPaused);
    QCOMPARE(navigator->activeViewData().toMap().value("msgId").toString(), QStringLiteral("42"));

    // Delivered while the app runs: routed at once.
    navigator->popToFirstView(ViewNavigator::Immediate);
    // Without this wait the next one could pass at once on the in-box screen that the first
    // message opened.
    QTRY_VERIFY(navigator->activeViewClass() != QStringLiteral("MyMessagesView"));
    push.deliver({{"msgType", "custOrderAccepted"}, {"msgId", "42"}}, "Order accepted");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyMessagesView"),
                              10000);
    QQuickItem* screen = nullptr;
    QTRY_VERIFY((screen = navigator->activeView()));
    QObject* rule = screen->property("rule").value<QObject*>();
    QVERIFY(rule);
    auto* model = running->context->get<MyMessagesModel>();
    QTRY_VERIFY_WITH_TIMEOUT(!model->messageCollection().isEmpty(), 10000);
    // The expected row is found by msgId, so the test does not depend on where the demo data puts
    // message 42.
    int row = -1;
    for (int i = 0; i < model->messageCollection().size(); ++i) {
        if (model->messageCollection().at(i)->msgId == 42)
            row = i;
    }
    QTRY_COMPARE(rule->property("selectedIndex").toInt(), row);

    bool clicked = false;
    for (const FakeAnalyticsExtension::Call& call : analytics.calls)
        clicked = clicked || call.texts.contains(QStringLiteral(
                                 "Notification:New Campaign Available - Order Accepted"));
    QVERIFY(clicked);
    // The app goes first, while the invocations object attached to it still exists; left to scope
    // end, the later locals push and invocations would be destroyed before it.
    running.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_PushOpensInboxDemo)
#include "tst_PushOpensInboxDemo.moc"
