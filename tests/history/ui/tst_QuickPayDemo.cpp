/*
 * Drives the running demo app through its payment and order history screens and checks what each
 * shows. init starts a fresh PaymentDemo for each data row and cleanup ends it, while the touch
 * device and the web view factory stay for the whole run. The payment and history tests sign in
 * and pick a menu entry through signInAndPick, then wait for the view's class name and read its
 * state from the "presentationModel" property. A failed check returns only from the function it
 * stands in, so callers ask QTest::currentTestFailed() after a helper before they go on.
 */
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/CodeLookupConfigModel.h"
#include "core/managers/LoadingManager.h"
#include "core/storage/Assets.h"
#include "core/time/Clock.h"
#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "history/model/OrderHistoryModel.h"
#include "PaymentDemo.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/InAppBrowserEvent.h"
#include "support/AssetsCopy.h"
#include "support/BusRecorder.h"
#include "support/FakeWebViewFactory.h"
#include "support/JourneyEnd.h"
#include "support/MirroredScreens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <memory>

// The demonstration representative pays from the menu, on the packaged answers only: by quick
// pay (the options from the packaged profile, the PIN, the sheet and the confirmation) and
// through the payment page (the balance, the sheet and the page in the in-app browser); and
// reads the order history and an order's detail.
class tst_QuickPayDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // The tests with a _data partner run once for each row that it adds, with init and cleanup
    // around each run.
    void orderHistoryFromTheMenu_data();
    void orderHistoryFromTheMenu();
    void cleanup();
    void quickPayFromTheMenu_data();
    void quickPayFromTheMenu();
    void paymentPageFromTheMenu_data();
    void paymentPageFromTheMenu();
    void quickPayAfterAnOutageCheck();
    void sameBalanceOnEveryScreen_data();
    void sameBalanceOnEveryScreen();

private:
    void signInAndPick(const QString& market, bool firstLogin, const QString& entry);

    // Held only between init and cleanup, so no test meets the signed-in state or the open view
    // that another one left.
    std::unique_ptr<PaymentDemo> m_demo;
    // Made once by init and then handed to each new PaymentDemo. It is not deleted here.
    QPointingDevice* m_touch = nullptr;
    // Outlives each PaymentDemo, since cleanup drops the demo and leaves this member in place for
    // the next test.
    FakeWebViewFactory m_webViews;
};

void tst_QuickPayDemo::init()
{
    // init runs before every data row, so without this test each row would create one more touch
    // device.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_demo = std::make_unique<PaymentDemo>(m_touch);
    QVERIFY(m_demo->started());
}

void tst_QuickPayDemo::cleanup()
{
    // The app ends here rather than in the next init, so the old one is gone before another
    // starts.
    m_demo.reset();
}

// Needs the demo that init started. A failure in signing in or picking is only recorded, so the
// caller has to check currentTestFailed() before using the navigator.
void tst_QuickPayDemo::signInAndPick(const QString& market, bool firstLogin, const QString& entry)
{
    m_demo->signIn(market, firstLogin);
    // Without this return a failed sign-in would go on to pick from a menu that may not be there,
    // and bury the first failure under later ones.
    if (QTest::currentTestFailed())
        return;
    m_demo->pick(entry);
}

// These three rows also serve the order history, payment page and balance tests, so a row added
// here runs in all four. The column names have to match the names given to QFETCH.
void tst_QuickPayDemo::quickPayFromTheMenu_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("UK") << "UK" << false;
    QTest::newRow("right to left, first login") << "AE" << true;
}

// Goes from the options to the sheet and on to the confirmation, waiting for each to appear before
// touching it. At each stage the screen is shot, its texts are checked and its layout is compared
// for the market.
void tst_QuickPayDemo::quickPayFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    signInAndPick(market, firstLogin, ViewConstants::QUICK_PAY);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_demo->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("QuickPayView"), 10000);
    QObject* pm = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    // The view can be active before its options have arrived, so the default choice is read only
    // after this wait.
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("optionsVisible").toBool(), 10000);
    QCOMPARE(pm->property("selected").toString(), QString("amount due"));
    m_demo->shoot("QuickPayView", market);
    m_demo->verifyTextsWhole(navigator->activeView());
    verifyMirrored(market, "quickPayView", navigator->activeView());

    // The PIN as the pop-over's pad hands it on.
    QMetaObject::invokeMethod(pm, "keepPin", Q_ARG(QString, "2580"));
    m_demo->tap("submitButton");
    QTRY_VERIFY(pm->property("sheetVisible").toBool());
    // findItemNamed gives a const item, while the sheet card is later passed on as a plain
    // QQuickItem, hence the cast.
    QQuickItem* sheet =
        const_cast<QQuickItem*>(findItemNamed(navigator->activeView(), "quickPaySheet"));
    QVERIFY(sheet);
    QQuickItem* card = sheet->property("sheet").value<QQuickItem*>();
    // The card's y is measured inside the sheet item, so a y equal to the sheet's height means
    // that the card is still wholly below the edge. With a height of 800, y = 800 keeps waiting
    // and y = 500 passes.
    QTRY_VERIFY(card && card->isVisible() && card->y() < sheet->height());
    m_demo->shoot("QuickPaySheet", market);
    m_demo->verifyTextsWhole(card);
    verifyMirrored(market, "quickPaySheet", card);
    m_demo->tap("agreeButton");
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(),
                              QStringLiteral("QuickPaymentConfirmation"), 10000);
    const QQuickItem* message = findItemNamed(navigator->activeView(), "confirmationMessage");
    // Only the whole part of 42.50 is looked for, so the check holds whether the market writes a
    // point or a comma before the decimals.
    QTRY_VERIFY(message && message->property("text").toString().contains("42"));
    shootJourneyEnd(m_demo->app().window, "QuickPay", market);
    m_demo->verifyTextsWhole(navigator->activeView());
    verifyMirrored(market, "quickPaymentConfirmation", navigator->activeView());
}

void tst_QuickPayDemo::orderHistoryFromTheMenu_data()
{
    quickPayFromTheMenu_data();
}

namespace {
// The shipping statuses of the history answer every market shares, in English.
QSet<QString> sharedStatuses()
{
    // An unreadable asset gives an empty set. So does JSON that fails to parse or lacks one of the
    // keys, because each lookup then yields an empty object or array. The caller must therefore
    // reject an empty set.
    QByteArray contents;
    if (!Assets::read(QStringLiteral("assets/json/getOrders.json"), &contents))
        return {};
    QSet<QString> statuses;
    const QJsonArray orders = QJsonDocument::fromJson(contents)
                                  .object()
                                  .value(QStringLiteral("ordertracking"))
                                  .toObject()
                                  .value(QStringLiteral("orderTrackingBean"))
                                  .toArray();
    for (const QJsonValue& order : orders)
        statuses.insert(order[QStringLiteral("shpngStusCdTxt")].toString());
    return statuses;
}
} // namespace

// The history's rows give each order's status in the market's words, and the list and an
// order's detail are drawn mirrored right to left.
void tst_QuickPayDemo::orderHistoryFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    signInAndPick(market, firstLogin, ViewConstants::ORDER_HISTORY_VIEW);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_demo->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("OrderHistoryView"),
                              10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_demo->part("orderRow0"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QStringList statuses;
    // Rows are read from orderRow0 upwards until a number has no item, so the count need not be
    // known. With rows 0 to 2 present, the lookup of orderRow3 gives null and ends the loop.
    for (int row = 0; const QQuickItem* shown = m_demo->part("orderRow" + QString::number(row));
         ++row)
        statuses << findItemNamed(shown, "statusLabel")->property("text").toString();
    // With no rows read, the loop over the statuses would pass without checking anything.
    QVERIFY(!statuses.isEmpty());
    const QSet<QString> english = sharedStatuses();
    // An empty set contains no status, so the comparison below would pass for every market if the
    // asset had not been read.
    QVERIFY(!english.isEmpty());
    for (const QString& status : statuses) {
        QVERIFY(!status.trimmed().isEmpty());
        // The UK's own words are English, so there a match with the shared statuses is expected
        // and only the other markets are held to differ.
        if (market != QLatin1String("UK"))
            QVERIFY2(!english.contains(status), qPrintable(status));
    }
    m_demo->shoot("OrderHistoryView", market);
    m_demo->verifyTextsWhole(navigator->activeView());
    verifyMirrored(market, "orderHistoryView", navigator->activeView());

    // A delivered order, whose row has no payment link to tap instead.
    m_demo->tapItem(
        const_cast<QQuickItem*>(findItemNamed(m_demo->part("orderRow2"), "orderLabel")));
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(),
                              QStringLiteral("OrderHistoryDetailView"), 10000);
    QObject* detail = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(detail);
    // The detail view becomes active before its page is filled, so the order's type is read only
    // once the model reports the page as filled.
    QTRY_VERIFY_WITH_TIMEOUT(detail->property("page").toMap().value("filled").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    // The received sentence names the order's type as the confirmation does, not by its code.
    const QString code =
        m_demo->app().context->get<OrderHistoryModel>()->orderHistoryDetailVO().ordTyp;
    const QString type = m_demo->app().context->get<CodeLookupConfigModel>()->getOrdTypeLabel(code);
    const QQuickItem* shown = m_demo->part("receivedText");
    QVERIFY(shown);
    const QString received = shown->property("text").toString();
    // Guards the next check: an empty code would make it search for two spaces in a row, and a
    // label equal to the code would not show that any lookup took place.
    QVERIFY2(!code.isEmpty() && type != code, qPrintable(code + " " + type));
    // The code is searched for with a space on each side, so its letters inside a longer word do
    // not count as the code being shown.
    QVERIFY2(received.contains(type) && !received.contains(u' ' + code + u' '),
             qPrintable(received));
    m_demo->shoot("OrderHistoryDetailView", market);
    m_demo->verifyTextsWhole(navigator->activeView());
    verifyMirrored(market, "orderHistoryDetailView", navigator->activeView());
}

void tst_QuickPayDemo::paymentPageFromTheMenu_data()
{
    quickPayFromTheMenu_data();
}

void tst_QuickPayDemo::paymentPageFromTheMenu()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    // Listens from before sign-in, so the browser event cannot slip by unrecorded. As a local it
    // is gone before cleanup ends the app whose bus it uses.
    BusRecorder recorder(m_demo->app().bus);
    signInAndPick(market, firstLogin, ViewConstants::MAKE_A_PAYMENT);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_demo->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("PaymentView"), 10000);
    QObject* pm = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("choicesVisible").toBool(), 10000);
    // The payment has to go out with one of the offered amounts, as this test types none.
    QVERIFY(!pm->property("otherSelected").toBool());
    m_demo->shoot("PaymentView", market);
    m_demo->verifyTextsWhole(navigator->activeView());
    verifyMirrored(market, "paymentView", navigator->activeView());
    m_demo->tap("submitButton");
    QTRY_VERIFY(pm->property("sheetVisible").toBool());
    QQuickItem* sheet =
        const_cast<QQuickItem*>(findItemNamed(navigator->activeView(), "paymentSheet"));
    QVERIFY(sheet);
    QQuickItem* card = sheet->property("sheet").value<QQuickItem*>();
    QTRY_VERIFY(card && card->isVisible() && card->y() < sheet->height());
    m_demo->shoot("PaymentSheet", market);
    m_demo->verifyTextsWhole(card);
    verifyMirrored(market, "paymentSheet", card);
    // Taken before the tap and again after the browser event, as the day may change between the
    // two. If the tap falls at 23:59 and the event at 00:00, the reference may carry either date,
    // and both are accepted.
    const QDate paidFrom = Clock::current().now().toLocalTime().date();
    m_demo->tap("agreeButton");
    QTRY_VERIFY_WITH_TIMEOUT(recorder.contains(InAppBrowserEvent::OPEN_BROWSER), 10000);
    const QString page =
        recorder.last(InAppBrowserEvent::OPEN_BROWSER).field(InAppBrowserEvent::URL).toString();
    // The payment's reference carries the day it was made.
    const QDate paidTo = Clock::current().now().toLocalTime().date();
    QVERIFY2(page.contains("bexaTransId=" + demoPaymentReference(paidFrom)) ||
                 page.contains("bexaTransId=" + demoPaymentReference(paidTo)),
             qPrintable(page));
    // The packaged payment page opens in the in-app browser, with its scripts: no network needed.
    QVERIFY2(page.startsWith("qrc:/assets/web/payment/pay.html?"), qPrintable(page));
    // last() is tested first because there may be no web view yet. The count must be exactly one,
    // so loading the same page twice fails as well.
    QTRY_VERIFY_WITH_TIMEOUT(m_webViews.last() && m_webViews.last()->count("loadURL " + page) == 1,
                             10000);
    QVERIFY(m_webViews.last()->isJavaScriptEnabled());
    shootJourneyEnd(m_demo->app().window, "MakeAPayment", market);
}

// A payment answered with an outage code while the status service announces an outage: the
// notice opens, and once it is closed the representative's next agreement pays.
void tst_QuickPayDemo::quickPayAfterAnOutageCheck()
{
    AssetsCopy assets(QStringLiteral(BEXA_SOURCE_DIR));
    QVERIFY(assets.ready());
    // The outage answer has to be in the assets before the payment is made. The same copy is
    // handed to payAfterTheOutageNotice below.
    QVERIFY(PaymentDemo::writeQuickPayOutage(assets));
    signInAndPick("FR", false, ViewConstants::QUICK_PAY);
    if (QTest::currentTestFailed())
        return;
    // Set on the running app's model after sign-in and before the payment, so the code is already
    // listed as an outage when the answer comes.
    m_demo->app().context->get<AppConfigModel>()->setSetting(&AppConfigVO::outageErrorCode,
                                                             {"A10513"});
    m_demo->payAfterTheOutageNotice(assets);
}

void tst_QuickPayDemo::sameBalanceOnEveryScreen_data()
{
    quickPayFromTheMenu_data();
}

// The dashboard the representative lands on, quick pay and make a payment show one balance
// and one amount due.
void tst_QuickPayDemo::sameBalanceOnEveryScreen()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    m_demo->signIn(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    // The expected text comes from the app's own formatter once the market is signed in, so the
    // same 42.50 serves every row without its currency format being written out here.
    const QString due = Utils::getLocaleCurrency(Money::fromDecimalText(u"42.50"));
    ViewNavigator* navigator = m_demo->navigator();
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("OrderDashboardView"),
                              10000);
    QQuickItem* balance = nullptr;
    // The assignment sits inside the condition so that each retry looks the item up again. A
    // pointer fetched once before the wait could stay null.
    QTRY_VERIFY_WITH_TIMEOUT((balance = m_demo->part("currentBalance")), 10000);
    QCOMPARE(balance->property("value").toString(), due);
    QVERIFY(m_demo->part("creditLimit")->isVisible());

    m_demo->pick(ViewConstants::QUICK_PAY);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("QuickPayView"), 10000);
    QObject* quickPay = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(quickPay);
    QTRY_VERIFY_WITH_TIMEOUT(quickPay->property("optionsVisible").toBool(), 10000);
    QCOMPARE(quickPay->property("balanceText").toString(), due);
    QCOMPARE(quickPay->property("amountDueText").toString(), due);

    // Picked straight from quick pay without signing in again, so both screens are compared within
    // one session.
    m_demo->pick(ViewConstants::MAKE_A_PAYMENT);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("PaymentView"), 10000);
    QObject* payment = navigator->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(payment);
    QTRY_VERIFY_WITH_TIMEOUT(payment->property("choicesVisible").toBool(), 10000);
    QCOMPARE(payment->property("balanceText").toString(), due);
}

QTEST_MAIN(tst_QuickPayDemo)
#include "tst_QuickPayDemo.moc"
