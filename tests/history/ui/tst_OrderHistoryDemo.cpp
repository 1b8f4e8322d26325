/*
 * Starts the whole app on temporary storage and walks it through market choice, order history,
 * payment and order details in a single test method, where each stage builds on the state the one
 * before it left. Taps and clicks are needed only to leave the launch screen; afterwards the test
 * pushes views and calls the presentation models directly. A row index means the same order in the
 * screen's `rows` and in the model's list, and the checks lean on that.
 */
#include "configuration/model/AppConfigModel.h"
#include "controls/utils/MobileDropdownRule.h"
#include "core/model/PersistenceModel.h"
#include "core/time/Clock.h"
#include "history/model/OrderHistoryModel.h"
#include "PaymentDemo.h"
#include "shell/events/InAppBrowserEvent.h"
#include "support/BusRecorder.h"
#include "support/FakeWebViewFactory.h"
#include "support/QuickSettle.h"
#include "support/RunningApp.h"
#include "support/Screenshots.h"
#include "support/TempAppStorage.h"
#include "support/TextsInWindow.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <memory>

// The whole app in demonstration mode from its start, without a network: the UK market is
// chosen, the packaged load chain runs, and the demo representative then opens the order
// history, an order's detail and the payment page, all from the packaged answers.
class tst_OrderHistoryDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void historyDetailAndPaymentFromThePackagedAnswers();
};

void tst_OrderHistoryDemo::historyDetailAndPaymentFromThePackagedAnswers()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BEXA_APP_VERSION));
    // Declared ahead of the app, as is the web view factory, so that both outlive it even when a
    // failed check returns early.
    TempAppStorage storage;
    // The payment page opens in the in-app browser: on the recording web view here.
    FakeWebViewFactory webViews;
    // This state is static: it is dropped before the app starts, and again once the app is gone.
    PersistenceModel::unload();
    auto running = std::make_unique<RunningApp>();
    QVERIFY(running->window);
    BusRecorder recorder(running->bus);
    ViewNavigator* navigator = running->navigator();
    // The start-up splash covers the screens, taps included, until its minimum time is up.
    const QPointer<QQuickItem> launchSplash =
        running->window->findChild<QQuickItem*>("launchSplash");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("LaunchView"), 20000);
    // The class name can be there before the view item is, and the lines below search inside the
    // item.
    QTRY_VERIFY_WITH_TIMEOUT(!running->app->landingSplashScreen() && navigator->activeView(),
                             20000);
    // The guarded pointer turns null if the splash is deleted, so a deleted and a hidden splash
    // both end the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!launchSplash || !launchSplash->isVisible(), 20000);
    QQuickItem* country = navigator->activeView()->findChild<QQuickItem*>("countryDropdown");
    QTRY_VERIFY(country && country->isVisible());
    const QVariantList markets = country->property("dataProvider").toList();
    // Stays -1 when the market is not offered, which stops the test before the list is indexed.
    int uk = -1;
    for (int i = 0; i < markets.size(); ++i) {
        if (markets[i].toMap().value("marketCd").toString() == "UK")
            uk = i;
    }
    QVERIFY(uk >= 0);
    country->property("rule").value<MobileDropdownRule*>()->pick(uk, markets[uk]);
    QQuickItem* continueButton = navigator->activeView()->findChild<QQuickItem*>("btnContinue");
    QTRY_VERIFY(continueButton->isEnabled());
    // The click goes to a point in the scene, so the button must have stopped moving before its
    // centre is taken.
    QVERIFY(waitUntilSettled(running->window));
    QTest::mouseClick(running->window, Qt::LeftButton, {}, sceneCentre(continueButton));
    QTRY_VERIFY_WITH_TIMEOUT(
        navigator->activeViewClass() != "LaunchView" && navigator->activeView(), 20000);

    // The demo representative, signed in as the packaged sign-in answer names them.
    auto* config = running->context->get<AppConfigModel>();
    QVERIFY(config->settings() && config->settings()->fullRepOrderingBlock());
    // A reference: the assignments below change the configuration's own user, with no sign-in
    // screen passed.
    UserVO& user = config->userVO();
    user.isRep = 1;
    user.userId = "40512345";
    user.acctNr = "40512345";
    user.token = "demo-session-token";
    navigator->pushView("OrderHistoryView");
    auto* model = running->context->get<OrderHistoryModel>();
    // The flag tells a list that has arrived from one not yet loaded; emptiness alone could not.
    QTRY_VERIFY_WITH_TIMEOUT(model->hasOrderHistoryList() && !model->orderHistoryList().isEmpty(),
                             10000);
    QTRY_VERIFY(navigator->activeView() &&
                findItemNamed(navigator->activeView(), QStringLiteral("orderRow0")));
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(running->window->grabWindow().save(screenshotPath("demo_OrderHistoryView_UK.png")));
    QStringList cut = textsCutOrOutside(navigator->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    QObject* history = navigator->activeView()->property("presentationModel").value<QObject*>();
    int payable = -1;
    int viewable = -1;
    const QVariantList rows = history->property("rows").toList();
    for (int i = 0; i < rows.size(); ++i) {
        const OrderHistoryVO& order = model->orderHistoryList().at(i);
        // The last payable row wins, while the next test keeps the first billed one. The row must
        // also have a transaction amount, as the page address is checked for it.
        if (rows[i].toMap().value("showPayment").toBool() && !order.transAmt.isEmpty())
            payable = i;
        if (order.ordStusCd == "BILLD" && viewable < 0)
            viewable = i;
    }
    QVERIFY(payable >= 0);
    QVERIFY(viewable >= 0);
    // The day is read before and after the payment. If midnight falls between the two, the
    // reference may name either day, and both are accepted below.
    const QDate paidFrom = Clock::current().now().toLocalTime().date();
    QMetaObject::invokeMethod(history, "showPaymentScreen", Q_ARG(int, payable));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(InAppBrowserEvent::OPEN_BROWSER), 10000);
    const QString page =
        recorder.last(InAppBrowserEvent::OPEN_BROWSER).field(InAppBrowserEvent::URL).toString();
    // The packaged payment page, which needs no network; the reference names the payment's day.
    QVERIFY2(page.startsWith("qrc:/assets/web/payment/pay.html?acctNr=40512345"), qPrintable(page));
    const QDate paidTo = Clock::current().now().toLocalTime().date();
    QVERIFY2(page.contains("&transAmt=42.50&bexaTransId=" + demoPaymentReference(paidFrom)) ||
                 page.contains("&transAmt=42.50&bexaTransId=" + demoPaymentReference(paidTo)),
             qPrintable(page));
    running->bus.raise(InAppBrowserEvent::CLOSE_BROWSER);

    // The detail screen on top shows its answer.
    const auto detailFilled = [navigator] {
        // The order of the tests matters: the class is checked before the presentation model is
        // read, so another screen on top, or none, gives false instead of a null access.
        return navigator->activeView() &&
               navigator->activeViewClass() == "OrderHistoryDetailView" &&
               navigator->activeView()
                   ->property("presentationModel")
                   .value<QObject*>()
                   ->property("page")
                   .toMap()
                   .value("filled")
                   .toBool();
    };
    QMetaObject::invokeMethod(history, "itemClick", Q_ARG(int, viewable));
    QTRY_VERIFY_WITH_TIMEOUT(detailFilled(), 10000);
    QCOMPARE(model->orderHistoryDetailVO().custProdDetl.size(), 4);
    QVERIFY(waitUntilSettled(running->window));
    QVERIFY(
        running->window->grabWindow().save(screenshotPath("demo_OrderHistoryDetailView_UK.png")));
    cut = textsCutOrOutside(navigator->activeView());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    // Each row opens its own order, whose total is the row's amount. A closed order that can
    // still be edited opens as a pending order instead.
    int opened = 0;
    // `rows` was read before the first detail opened, so index i must still mean the same order
    // after each return to the list.
    for (int i = 0; i < rows.size(); ++i) {
        if (model->orderHistoryList().at(i).ordStusCd == "CLSD")
            continue;
        // Each turn that gets here starts on a detail screen: the billed order's at first, then
        // the one the previous turn opened. A skipped order pops nothing.
        navigator->popView();
        QTRY_VERIFY_WITH_TIMEOUT(
            navigator->activeView() && navigator->activeViewClass() == "OrderHistoryView", 10000);
        const QVariantMap row = rows[i].toMap();
        // Taken from the view that is active now, not from `history`, which was read before the
        // details were opened.
        QObject* list = navigator->activeView()->property("presentationModel").value<QObject*>();
        QMetaObject::invokeMethod(list, "itemClick", Q_ARG(int, i));
        QTRY_VERIFY_WITH_TIMEOUT(detailFilled(), 10000);
        QQuickItem* detail = navigator->activeView();
        // A missing item gives an empty text, so the checks below report it by its text.
        const auto drawn = [detail](const char* name) {
            const QQuickItem* item = findItemNamed(detail, QString::fromLatin1(name));
            return item ? item->property("text").toString() : QString();
        };
        // Takes what follows the last #, as 700 from "[Order ID] #700". The emptiness check is
        // needed because every text ends with an empty one.
        const QString number = drawn("orderLine").section(u'#', -1);
        QVERIFY2(!number.isEmpty() && row.value("orderLine").toString().endsWith(number),
                 qPrintable(row.value("orderLine").toString() + " opened " + drawn("orderLine")));
        if (!row.value("amountText").toString().isEmpty())
            QCOMPARE(drawn("priceRow"), row.value("amountText").toString());
        ++opened;
    }
    // Without a least count, a list of closed orders only would pass with nothing opened.
    QVERIFY(opened >= 3);

    // The app goes first, while its storage and persistence state are still there.
    running.reset();
    PersistenceModel::unload();
}

QTEST_MAIN(tst_OrderHistoryDemo)
#include "tst_OrderHistoryDemo.moc"
