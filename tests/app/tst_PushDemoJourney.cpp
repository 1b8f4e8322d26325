/*
 * Follows one push message through the running app twice: first delivered before the user has
 * chosen how to go on, then again while the brochures are showing. The first delivery must leave
 * the controller paused and the screen unchanged until the app has started, and then open the
 * in-box. The second must open it without such a wait and select the message's row. The fakes for
 * analytics and web views are handed to or observed by the journey, which ends by resetting the
 * static state for the next market.
 */
#include "content/model/MyMessagesModel.h"
#include "core/constants/AppConstants.h"
#include "core/model/PersistenceModel.h"
#include "platform/push/LocalPushService.h"
#include "platform/system/AppInvocations.h"
#include "push/controllers/PushController.h"
#include "shell/controllers/BexaMobileApp.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/DemoMarket.h"
#include "support/DemoRepMap.h"
#include "support/DemoSignIn.h"
#include "support/FakeAnalyticsExtension.h"
#include "support/FakeWebViewFactory.h"
#include "support/JourneyEnd.h"
#include "support/RunningApp.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {
// The id is text here. It is compared as text in the view's data and as the number 42 in the
// message collection.
const QVariantMap ACCEPTED{{"msgType", "custOrderAccepted"}, {"msgId", "42"}};

// Looks through the recorded trackLink calls for the one text, so links tracked for other reasons
// do not disturb the result.
bool clickRecorded(const FakeAnalyticsExtension& analytics)
{
    for (const FakeAnalyticsExtension::Call& call : analytics.callsOf("trackLink")) {
        if (call.texts.contains(
                QStringLiteral("Notification:New Campaign Available - Order Accepted")))
            return true;
    }
    return false;
}
} // namespace

// A customer's push message handed to the running app through the desktop's push stand-in, in
// demonstration mode on the packaged answers: delivered on the user-type screen it waits, and
// opens the in-box on its row once the brochures are up (in a market that needs a representative
// to browse, once one is found on the map); delivered while the app runs it opens the in-box at
// once. The click reaches the analytics kit.
class tst_PushDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messageOpensTheInboxRow_data();
    void messageOpensTheInboxRow();
};

void tst_PushDemoJourney::messageOpensTheInboxRow_data()
{
    // The flag selects the way past the user-type screen: over the map to a representative for AE,
    // by the continue link for FR and UK.
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("representativeFirst");
    QTest::newRow("FR") << "FR" << false;
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("AE, right to left") << "AE" << true;
}

void tst_PushDemoJourney::messageOpensTheInboxRow()
{
    QFETCH(QString, market);
    QFETCH(bool, representativeFirst);
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    TempAppStorage storage;
    PersistenceModel::unload();
    // Both fakes are declared before the app, so they outlive it even when a failed check returns
    // early.
    FakeAnalyticsExtension analytics;
    FakeWebViewFactory webViews;

    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    AppInvocations invocations(QStringLiteral("tst_PushDemoJourney"));
    running->app->attachInvocations(&invocations);
    LocalPushService push(nullptr, &invocations, [] { return false; });
    auto* controller = running->context->get<PushController>();
    QVERIFY(controller);
    ViewNavigator* navigator = running->navigator();

    chooseDemoMarket(*running, market);
    if (QTest::currentTestFailed())
        return;
    push.deliver(ACCEPTED, "Order accepted");
    // The paused flag shows that the message has arrived and is being held; the screen must still
    // be the market's user-type screen.
    QTRY_VERIFY(controller->isNotificationPaused);
    QCOMPARE(navigator->activeViewClass(), demoUserTypeScreen(market));

    // Markets that begin on this screen need one more tap to reach UserTypeView, where the two
    // ways part.
    if (navigator->activeViewClass() == QLatin1String("UserTypeSelfApptView"))
        demo_sign_in::tap(*running, "shopBrochureCircle");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("UserTypeView"), 10000);
    if (representativeFirst) {
        demo_sign_in::tap(*running, "firstCircle");
        findDemoRepOnTheMap(*running, webViews, "MyMessagesView");
        if (QTest::currentTestFailed())
            return;
    } else {
        demo_sign_in::tap(*running, "continueLink");
    }
    QTRY_VERIFY_WITH_TIMEOUT(AppConstants::isAppStarted, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyMessagesView"),
                              10000);
    QVERIFY(!controller->isNotificationPaused);
    QCOMPARE(navigator->activeViewData().toMap().value("msgId").toString(), QStringLiteral("42"));
    QTRY_VERIFY(clickRecorded(analytics));

    // Delivered while the app runs: routed at once, the in-box showing the message's row.
    navigator->popView();
    // The in-box has to be left first, or the comparison after the second delivery would already
    // hold from the first.
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("BrochureListView"));
    push.deliver(ACCEPTED, "Order accepted");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("MyMessagesView"),
                              10000);
    QQuickItem* screen = nullptr;
    QTRY_VERIFY((screen = navigator->activeView()));
    QObject* rule = screen->property("rule").value<QObject*>();
    QVERIFY(rule);
    auto* model = running->context->get<MyMessagesModel>();
    QTRY_VERIFY_WITH_TIMEOUT(!model->messageCollection().isEmpty(), 10000);
    // Stays at -1 if no message has the id, which the check below reports. If the third message
    // has it, the row is 2, and the screen's selectedIndex must become 2 as well.
    int row = -1;
    for (int i = 0; i < model->messageCollection().size(); ++i) {
        if (model->messageCollection().at(i)->msgId == 42)
            row = i;
    }
    QVERIFY(row >= 0);
    QTRY_COMPARE(rule->property("selectedIndex").toInt(), row);
    shootJourneyEnd(running->window, "PushMessage", market);
    QVERIFY(waitUntilSettled(running->window));
    const QStringList cut = textsCutOrOutside(screen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    // The app goes first, then the static state it used. If isAppStarted stayed true, the next
    // market's wait for the start would end at once.
    running.reset();
    AppConstants::resetState();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_PushDemoJourney)
#include "tst_PushDemoJourney.moc"
