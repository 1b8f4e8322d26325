/*
 * Drives the running application with taps, key presses and bus events, then checks the active
 * view, the presentation model's properties and the recorded events. Each test works on its own
 * PaymentDemo, built before it and torn down after it, and signs in before anything else. Screens
 * arrive asynchronously, so expected changes are polled for, while checks that something did not
 * happen follow a settled window or another completed step. Views, pop-overs and presentation
 * models are looked up through the navigator's active view, so a pointer to one should be fetched
 * again after navigation.
 */
#include "configuration/model/LanguageModel.h"
#include "core/utils/Money.h"
#include "history/events/QuickPayEvent.h"
#include "PaymentDemo.h"
#include "profile/model/IRepProfileModel.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/AppEvent.h"
#include "shell/events/OmnitureEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/PopOverView.h"
#include "support/BusRecorder.h"
#include "support/FakeUrlOpener.h"

#include <memory>

namespace {
// The notices open in the window's overlay layer, newest last.
void collectNotices(QQuickItem* item, QList<PopOverView*>& notices)
{
    // The cast gives null for other item types, but their children are still searched. A notice
    // that exists but is hidden does not count as open.
    auto* overlay = qobject_cast<PopOverView*>(item);
    if (overlay && overlay->objectName() == QLatin1String("accountNoticePopOverView") &&
        overlay->isVisible())
        notices << overlay;
    // The walk is depth first in childItems() order, which is what lets noticesCloseInTurn() take
    // last() as the notice raised second.
    for (QQuickItem* child : item->childItems())
        collectNotices(child, notices);
}

QList<PopOverView*> openNotices(QQuickWindow* window)
{
    QList<PopOverView*> notices;
    collectNotices(window->contentItem(), notices);
    return notices;
}

QQuickItem* partOf(QQuickItem* root, const QString& name)
{
    // The root was passed in non-const, so the constness that the search adds can be dropped;
    // callers need a mutable item to tap it or keep it.
    return const_cast<QQuickItem*>(findItemNamed(root, name));
}
} // namespace

// The payment screens and the account notices in the running app, signed in as the
// demonstration representative: what the taps, the device back key and the PIN pop-over do.
class tst_PaymentScreensQml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void headerBackPushesOneDashboard();
    void deviceBackKeyLeavesOnlyWhenOpenedFromTheDashboard_data();
    void deviceBackKeyLeavesOnlyWhenOpenedFromTheDashboard();
    void confirmationPageLoadCarriesThePayment();
    void cancelledPinPopOverKeepsThePin();
    void tapBesideTheSheetSendsNothing();
    void noticesCloseInTurn_data();
    void noticesCloseInTurn();
    void noEnrolmentScreen_data();
    void noEnrolmentScreen();

private:
    void openQuickPayFromTheMenu(const QString& market = QStringLiteral("FR"),
                                 bool firstLogin = false);
    QObject* presentationModel();
    QQuickItem* pinPopOver();
    void enterPin(const QString& digits);

    // Owns the running app. Items, models and the window reached through it must not be used after
    // cleanup().
    std::unique_ptr<PaymentDemo> m_demo;
    QPointingDevice* m_touch = nullptr;
};

void tst_PaymentScreensQml::init()
{
    // The touch device is created once and shared by all tests, while the demo is built anew for
    // each.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_demo = std::make_unique<PaymentDemo>(m_touch);
    // A failure here makes Qt Test skip the test function, so the tests can rely on a started app.
    QVERIFY(m_demo->started());
}

void tst_PaymentScreensQml::cleanup()
{
    // Destroying the demo here matters: the assignment in init() builds the new demo before it
    // releases an old one, so two apps would otherwise overlap.
    m_demo.reset();
}

void tst_PaymentScreensQml::openQuickPayFromTheMenu(const QString& market, bool firstLogin)
{
    m_demo->signIn(market, firstLogin);
    // A failed check inside signIn() returns only from signIn(). Without this test the code would
    // go on with an app that is not signed in; callers of this helper repeat it for the same
    // reason.
    if (QTest::currentTestFailed())
        return;
    m_demo->pick(ViewConstants::QUICK_PAY);
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("QuickPayView"), 10000);
    // The view becoming active does not mean that its payment options are shown. The null check
    // comes first because the condition is polled and the model may not be there yet.
    QTRY_VERIFY_WITH_TIMEOUT(
        presentationModel() && presentationModel()->property("optionsVisible").toBool(), 10000);
}

QObject* tst_PaymentScreensQml::presentationModel()
{
    QQuickItem* view = m_demo->navigator()->activeView();
    // Null when there is no active view or it has no such property, so callers can poll on the
    // result.
    return view ? view->property("presentationModel").value<QObject*>() : nullptr;
}

QQuickItem* tst_PaymentScreensQml::pinPopOver()
{
    QQuickItem* view = m_demo->navigator()->activeView();
    // Null also serves as the sign that the pop-over has gone: cancelledPinPopOverKeepsThePin()
    // waits for it after entering and after cancelling.
    return view ? view->property("pinPopOver").value<QQuickItem*>() : nullptr;
}

// Through the PIN pop-over's own pad, as the representative types it.
void tst_PaymentScreensQml::enterPin(const QString& digits)
{
    QQuickItem* popOver = nullptr;
    QTRY_VERIFY((popOver = pinPopOver()) && popOver->property("isOpen").toBool());
    // The loop below looks up its keys without waiting, so one key of the pad is awaited first.
    QTRY_VERIFY(partOf(popOver, "lockKey_2"));
    // The pad takes keys once the pop-over has slid in.
    QTRY_COMPARE(popOver->y(), 0.0);
    QVERIFY(waitUntilSettled(m_demo->app().window));
    for (const QChar key : digits) {
        // Each digit names its own key: "2580" touches lockKey_2, lockKey_5, lockKey_8 and
        // lockKey_0 in that order.
        const QPoint at = sceneCentre(partOf(popOver, "lockKey_" + QString(key)));
        // The touch sequence is sent when the temporary object dies at the end of the statement,
        // so press and release go out as two separate events for the same point.
        QTest::touchEvent(m_demo->app().window, m_touch).press(0, at, m_demo->app().window);
        QTest::touchEvent(m_demo->app().window, m_touch).release(0, at, m_demo->app().window);
    }
}

void tst_PaymentScreensQml::headerBackPushesOneDashboard()
{
    m_demo->signIn("FR", false);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_demo->navigator();
    navigator->pushView(QStringLiteral("QuickPayView"));
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("QuickPayView"));
    QQuickItem* back = nullptr;
    QTRY_VERIFY((back = m_demo->part("backButton")) && back->isVisible());
    QVERIFY(!m_demo->part("menuButton")->isVisible());
    // Taken with Quick Pay already on the stack. The header's back button pushes a dashboard
    // instead of popping, so a depth of 2 must become 3.
    const int depth = navigator->length();
    QVERIFY(waitUntilSettled(m_demo->app().window));
    // The position is worked out once, before the first click, because the second click must hit
    // the same spot even if the button is already on its way out.
    const QPoint at = sceneCentre(back);
    QTest::mouseClick(m_demo->app().window, Qt::LeftButton, {}, at);
    QTest::mouseClick(m_demo->app().window, Qt::LeftButton, {}, at);
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("OrderDashboardView"));
    // Settling before the count gives a second push time to show: two handled clicks would leave
    // depth + 2.
    QVERIFY(waitUntilSettled(m_demo->app().window));
    QCOMPARE(navigator->length(), depth + 1);
}

void tst_PaymentScreensQml::deviceBackKeyLeavesOnlyWhenOpenedFromTheDashboard_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("from the dashboard") << false;
    QTest::newRow("from the menu") << true;
}

void tst_PaymentScreensQml::deviceBackKeyLeavesOnlyWhenOpenedFromTheDashboard()
{
    QFETCH(bool, fromMenu);
    m_demo->signIn("FR", false);
    if (QTest::currentTestFailed())
        return;
    ViewNavigator* navigator = m_demo->navigator();
    // Taken before the push, unlike in headerBackPushesOneDashboard(). Leaving Quick Pay therefore
    // restores depth, and staying on it keeps depth + 1.
    const int depth = navigator->length();
    // Both rows push the view directly and differ only in this flag, so the flag alone decides
    // what the key does.
    navigator->pushView(QStringLiteral("QuickPayView"),
                        QVariantMap{{QStringLiteral("navigationFromMenu"), fromMenu}});
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("QuickPayView"));
    QTRY_VERIFY_WITH_TIMEOUT(
        presentationModel() && presentationModel()->property("optionsVisible").toBool(), 10000);
    QVERIFY(waitUntilSettled(m_demo->app().window));

    QTest::keyClick(m_demo->app().window, Qt::Key_Back);
    if (fromMenu) {
        // Nothing is expected to change, so there is no condition to poll for; settling lets an
        // unwanted pop finish before the checks.
        QVERIFY(waitUntilSettled(m_demo->app().window));
        QCOMPARE(navigator->activeViewClass(), QStringLiteral("QuickPayView"));
        QCOMPARE(navigator->length(), depth + 1);
        return;
    }
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("OrderDashboardView"));
    QCOMPARE(navigator->length(), depth);
}

// The analytics of the payment read the paid amount and the option from the page load.
void tst_PaymentScreensQml::confirmationPageLoadCarriesThePayment()
{
    openQuickPayFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    QObject* pm = m_demo->quickPayWithPin();
    QVERIFY(pm);
    // Amount and method are read before agreeing, because the confirmation then replaces the view
    // this model came from.
    const double paid = pm->property("totalAmtToPay").value<Money>().toDouble();
    const QString method = pm->property("quickPayMethod").toString();
    QVERIFY(paid > 0);
    QVERIFY(!method.isEmpty());
    // Recording starts before the payment is agreed, so the page load cannot slip by unrecorded.
    BusRecorder recorder(m_demo->app().bus);
    m_demo->agreeToPay(pm);
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("QuickPaymentConfirmation"), 10000);
    QList<Event> loads;
    // The lambda runs again on each poll and clears the list first; otherwise the same hit would
    // be collected several times and the size check below would fail.
    QTRY_VERIFY([&] {
        loads.clear();
        for (const Event& hit : recorder.events(OmnitureEvent::OMNITURE_VIEW_TRACKING)) {
            if (OmnitureEvent::viewOf(hit) == QLatin1String("QuickPaymentConfirmation"))
                loads << hit;
        }
        return !loads.isEmpty();
    }());
    QCOMPARE(loads.size(), 1);
    const QVariantMap data = loads.first().dataMap();
    QCOMPARE(data.value("viewPageName").toString(), QStringLiteral("Quick Pay:confirmation"));
    QCOMPARE(data.value("totalAmt").toDouble(), paid);
    QCOMPARE(data.value("quickPayMethod").toString(), method);
}

void tst_PaymentScreensQml::cancelledPinPopOverKeepsThePin()
{
    openQuickPayFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    QObject* pm = presentationModel();
    QVERIFY(!pm->property("hasPin").toBool());
    m_demo->tap("pinRow");
    enterPin("2580");
    QTRY_VERIFY(pm->property("hasPin").toBool());
    // The first pop-over must be gone before the row is tapped again, or the wait below could find
    // the old one.
    QTRY_VERIFY(!pinPopOver());

    m_demo->tap("pinRow");
    QQuickItem* popOver = nullptr;
    QTRY_VERIFY((popOver = pinPopOver()) && popOver->property("isOpen").toBool());
    QTRY_COMPARE(popOver->y(), 0.0);
    m_demo->tapItem(partOf(popOver, "cancelButton"));
    QTRY_VERIFY(!pinPopOver());
    QVERIFY(pm->property("hasPin").toBool());
    // The sheet opening without another PIN entry shows that the kept PIN still counts for the
    // payment.
    m_demo->tap("submitButton");
    QTRY_VERIFY(pm->property("sheetVisible").toBool());
}

void tst_PaymentScreensQml::tapBesideTheSheetSendsNothing()
{
    openQuickPayFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    // Recording covers both sheets, the cancelled one and the agreed one, so the single success at
    // the end accounts for the whole test.
    BusRecorder recorder(m_demo->app().bus);
    QObject* pm = presentationModel();
    // The PIN is handed straight to the model, as the pad is not what this test is about.
    QMetaObject::invokeMethod(pm, "keepPin", Q_ARG(QString, "2580"));
    m_demo->tap("submitButton");
    QTRY_VERIFY(pm->property("sheetVisible").toBool());
    QQuickItem* sheetArea = m_demo->part("quickPaySheet");
    QQuickItem* card = sheetArea->property("sheet").value<QQuickItem*>();
    // Waits until the card's lower edge is inside the area, with half a pixel for rounding: in an
    // area 640 high, a card 300 high must reach y 340.5 or less.
    QTRY_VERIFY(card->y() + card->height() <= sheetArea->height() + 0.5);

    // The menu button lies under the layer: the tap only takes the sheet away.
    m_demo->tapItem(m_demo->part("menuButton"));
    QTRY_VERIFY(!pm->property("sheetVisible").toBool());
    QTRY_VERIFY(!sheetArea->isVisible());
    QCOMPARE(m_demo->navigator()->activeViewClass(), QStringLiteral("QuickPayView"));
    QVERIFY(!m_demo->app().context->get<GlobalViewManager>()->isMenuOpen());

    // Had the cancelled sheet sent, this payment would be refused while the first is out, or
    // succeed a second time.
    m_demo->tap("submitButton");
    QTRY_VERIFY(pm->property("sheetVisible").toBool());
    m_demo->tap("agreeButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("QuickPaymentConfirmation"), 10000);
    QCOMPARE(recorder.count(QuickPayEvent::QUICK_PAYMENT_SUCCESS), 1);
    QVERIFY(!recorder.contains(QuickPayEvent::QUICK_PAYMENT_FAILURE));
}

void tst_PaymentScreensQml::noticesCloseInTurn_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<bool>("firstLogin");
    QTest::newRow("left to right") << "FR" << false;
    QTest::newRow("right to left, first login") << "AE" << true;
}

void tst_PaymentScreensQml::noticesCloseInTurn()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    m_demo->signIn(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    FakeUrlOpener opener;
    QQuickWindow* window = m_demo->app().window;
    m_demo->app().bus.raise(AppEvent::SHOW_ACCOUNT_NOTICE);
    m_demo->app().bus.raise(AppEvent::SHOW_NOORD_NOTICE);
    // Both notices stay open together; the second does not replace the first.
    QTRY_COMPARE(openNotices(window).size(), 2);
    PopOverView* blocked = openNotices(window).last();
    QTRY_VERIFY(partOf(blocked, "payOnlineButton")->isVisible());
    m_demo->shoot("AccountNoticeNoOrdering", market);

    QTest::keyClick(window, Qt::Key_Back);
    // The back key neither closes a notice nor reaches the view beneath.
    QCOMPARE(openNotices(window).size(), 2);
    QCOMPARE(m_demo->navigator()->activeViewClass(), QStringLiteral("OrderDashboardView"));

    m_demo->tapItem(partOf(blocked, "payOnlineButton"));
    QTRY_COMPARE(opener.opened().size(), 1);
    QCOMPARE(opener.last().scheme(), QStringLiteral("https"));
    // Following the payment link leaves both notices open; only the close button takes one away.
    QCOMPARE(openNotices(window).size(), 2);

    m_demo->tapItem(partOf(blocked, "closeButton"));
    QTRY_COMPARE(openNotices(window).size(), 1);
    PopOverView* overdue = openNotices(window).first();
    QVERIFY(overdue != blocked);
    QTRY_VERIFY(partOf(overdue, "callButton")->isVisible());
    m_demo->shoot("AccountNoticeOverdue", market);
    m_demo->tapItem(partOf(overdue, "closeButton"));
    QTRY_COMPARE(openNotices(window).size(), 0);
}

void tst_PaymentScreensQml::noEnrolmentScreen_data()
{
    // Shares the rows of the notices test, so both tests must fetch the same two columns.
    noticesCloseInTurn_data();
}

void tst_PaymentScreensQml::noEnrolmentScreen()
{
    QFETCH(QString, market);
    QFETCH(bool, firstLogin);
    m_demo->signIn(market, firstLogin);
    if (QTest::currentTestFailed())
        return;
    auto* profiles = m_demo->app().context->get<IRepProfileModel>();
    // A copy is changed and set back, after sign-in and before either route to the screen is
    // tried.
    RepProfileVO profile = profiles->repProfile();
    profile.repQPEnrlmntStatus = false;
    profiles->setRepProfile(profile);
    ViewNavigator* navigator = m_demo->navigator();

    // From the dashboard's tile: a back button that returns to it.
    navigator->pushView(QStringLiteral("NoZuvaRivView"));
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("NoZuvaRivView"));
    QTRY_VERIFY(m_demo->part("backButton") && m_demo->part("backButton")->isVisible());
    m_demo->tap("backButton");
    QTRY_COMPARE(navigator->activeViewClass(), QStringLiteral("OrderDashboardView"));

    // With the enrolment flag off, the menu's Quick Pay entry leads here instead of to
    // QuickPayView.
    m_demo->pick(ViewConstants::QUICK_PAY);
    QTRY_COMPARE_WITH_TIMEOUT(navigator->activeViewClass(), QStringLiteral("NoZuvaRivView"), 10000);
    QTRY_VERIFY(presentationModel());
    const LanguageResourceVO& texts =
        m_demo->app().context->get<LanguageModel>()->languageResourceVO();
    // Compared with the loaded language resource, so the check holds in each market's language.
    QCOMPARE(presentationModel()->property("message").toString(),
             texts.text("qpe_enrollment_view_page_body"));
    // Opened from the menu, the same view shows the menu button in place of the back button seen
    // above.
    QTRY_VERIFY(m_demo->part("menuButton") && m_demo->part("menuButton")->isVisible());
    QVERIFY(!m_demo->part("backButton")->isVisible());
    m_demo->shoot("NoZuvaRivView", market);
}

QTEST_MAIN(tst_PaymentScreensQml)
#include "tst_PaymentScreensQml.moc"
