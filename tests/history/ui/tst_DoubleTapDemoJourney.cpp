/*
 * Walks the demo app to a sending control, taps it twice and then compares the number of requests
 * and the final screen with what one tap should give. init() builds the app and a recorder on its
 * bus, and the journeys reach their control with single taps or by setting values directly. Most
 * journeys clear the recorder just before the double tap, so that requestsTo() counts nothing from
 * the way there. The counts are read after the loading indicator has closed, which gives a second
 * request time to show. Helpers return early on failure, so their callers check
 * currentTestFailed() or the returned pointer.
 */
#include "controls/utils/MobileDropdownRule.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/service/BaseService.h"
#include "customers/model/CustomerDetailsModel.h"
#include "forms/model/MobileFormEngine.h"
#include "forms/model/MobileFormItemBase.h"
#include "order/dashboard/events/MyOrdersEvents.h"
#include "order/model/model/vo/OrderItemVO.h"
#include "PaymentDemo.h"
#include "shell/consts/ViewConstants.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/ui/view/PopOverView.h"
#include "shell/utils/ComponentEvents.h"
#include "support/BusRecorder.h"
#include "support/DemoSignIn.h"
#include "support/DoubleTap.h"
#include "support/FakeWebViewFactory.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <memory>

// The controls that send something, each tapped twice quickly in the running app on the
// packaged answers: each sends once and ends where one tap ends, and the second tap never acts
// on what the first tap opened.
class tst_DoubleTapDemoJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void signIn();
    void changePassword();
    void quickPay();
    void makePayment();
    void addCustomer_data();
    void addCustomer();
    void acceptCustomerOrder();
    void rejectCustomerOrder();
    void savedOrderLineSave();

private:
    QQuickItem* waitForPart(const QString& name);
    // The market's sign-in screen with the demonstration account typed in.
    void typeSignIn(const QString& market);
    QQuickItem* inWindow(const QString& name);
    // The page's control scrolled into sight, where a finger can reach it.
    void scrollTo(QQuickItem* item, const QString& page);
    // The customer's waiting order opened from the dashboard's tile, once its validation is in.
    QObject* openCustomerOrder(const QString& customer);

    std::unique_ptr<PaymentDemo> m_demo;
    // Listens on the bus of m_demo's app, so it has to be destroyed before m_demo; being declared
    // after it ensures that when the test object goes.
    std::unique_ptr<BusRecorder> m_sent;
    QPointingDevice* m_touch = nullptr;
    FakeWebViewFactory m_webViews;
};

void tst_DoubleTapDemoJourney::init()
{
    // init() runs before each test and data row, while the test object lives through them all, so
    // one device is made and then reused.
    if (!m_touch)
        m_touch = QTest::createTouchDevice();
    m_demo = std::make_unique<PaymentDemo>(m_touch);
    QVERIFY(m_demo->started());
    // Created after the app has started, so the start-up's own events are not in the record.
    m_sent = std::make_unique<BusRecorder>(m_demo->app().bus);
}

void tst_DoubleTapDemoJourney::cleanup()
{
    // The recorder goes first because the bus it was given belongs to the app that the next line
    // destroys.
    m_sent.reset();
    m_demo.reset();
}

QQuickItem* tst_DoubleTapDemoJourney::waitForPart(const QString& name)
{
    QQuickItem* item = nullptr;
    // The macro needs a void function, hence the lambda. On a timeout the test is marked as
    // failed, but the item is still returned and may be null or hidden.
    [&] { QTRY_VERIFY_WITH_TIMEOUT((item = m_demo->part(name)) && item->isVisible(), 10000); }();
    return item;
}

void tst_DoubleTapDemoJourney::typeSignIn(const QString& market)
{
    RunningApp& app = m_demo->app();
    chooseDemoMarket(app, market);
    // A failure inside chooseDemoMarket() ends only that helper, so it has to be noticed here
    // before the next tap.
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, "footerButton");
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("RepLoginView"), 10000);
    // The class name changes before the screen has come to rest; typing waits until the fields are
    // in place.
    QVERIFY(waitUntilSettled(app.window));
    demo_sign_in::type(app, m_demo->part("accountField"), "demo");
    demo_sign_in::type(app, m_demo->part("passwordField"), "secret");
}

// Sign in: one request, and the PIN screen as after one tap.
void tst_DoubleTapDemoJourney::signIn()
{
    RunningApp& app = m_demo->app();
    typeSignIn("FR");
    if (QTest::currentTestFailed())
        return;
    doubleTapItem(app.window, m_demo->part("loginButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(), QStringLiteral("RepLockView"),
                              30000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    // The recorder has not been cleared since init(), so a login request sent at any point of this
    // journey would count.
    QCOMPARE(requestsTo(*m_sent, "login"), 1);
    QVERIFY(!AlertManager::isOpen());
}

// A first sign-in's new password: changed once, and its confirmation waits for Continue.
void tst_DoubleTapDemoJourney::changePassword()
{
    RunningApp& app = m_demo->app();
    typeSignIn("AE");
    if (QTest::currentTestFailed())
        return;
    demo_sign_in::tap(app, "loginButton");
    // The form comes up after the sign-in's answer, which is why this wait is longer than the
    // others here.
    QTRY_VERIFY_WITH_TIMEOUT(m_demo->part("formItem_reEnterNewPassword"), 20000);
    QVERIFY(waitUntilSettled(app.window));
    // Both fields get the same text, as a new password and its repetition must agree. The form
    // item is just a frame: the input to type into is its child named "txt".
    for (const QString name : {"newPassword", "reEnterNewPassword"})
        demo_sign_in::type(
            app, const_cast<QQuickItem*>(findItemNamed(m_demo->part("formItem_" + name), "txt")),
            "fresh-42");
    // Drops the sign-in's requests so that the password change is counted alone.
    m_sent->clear();
    doubleTapItem(app.window, waitForPart("chngPwdButton"));
    QQuickItem* next = waitForPart("continueButton");
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    // Leaves time for the second tap to take effect. Had it landed on Continue, the button would
    // be gone or another view would be active by now.
    QVERIFY(waitUntilSettled(app.window));
    QVERIFY(next->isVisible());
    QCOMPARE(m_demo->navigator()->activeView()->objectName(), QStringLiteral("changePasswordView"));
    QCOMPARE(requestsTo(*m_sent, "changePassword"), 1);
    QVERIFY(!AlertManager::isOpen());
}

// Quick pay: Submit opens the sheet and leaves it up; Agree pays once and ends on the payment's
// confirmation.
void tst_DoubleTapDemoJourney::quickPay()
{
    m_demo->signIn("FR", false);
    if (QTest::currentTestFailed())
        return;
    m_demo->pick(ViewConstants::QUICK_PAY);
    QObject* pm = m_demo->quickPayWithPin();
    QVERIFY(pm);
    const QQuickItem* sheet = findItemNamed(m_demo->navigator()->activeView(), "quickPaySheet");
    QVERIFY(sheet);
    const QQuickItem* card = sheet->property("sheet").value<QQuickItem*>();
    // The lambda turns true once the first tap has opened the sheet.
    doubleTapItem(m_demo->app().window, waitForPart("submitButton"),
                  [pm] { return pm->property("sheetVisible").toBool(); });
    QVERIFY(waitUntilSettled(m_demo->app().window));
    // Asked again after settling, since a second tap that fell through to the open sheet could
    // have closed it in the meantime.
    QVERIFY(pm->property("sheetVisible").toBool());
    // The flag alone is not enough: the card's top edge must also lie above the sheet's bottom
    // edge, so that it is really in view.
    QVERIFY(card->isVisible() && card->y() < sheet->height());

    // From here on the record holds only what the Agree button sets off.
    m_sent->clear();
    doubleTapItem(m_demo->app().window, waitForPart("agreeButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("QuickPaymentConfirmation"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QCOMPARE(requestsTo(*m_sent, "quickPay"), 1);
}

// Make a payment: Agree registers one payment and opens its page once.
void tst_DoubleTapDemoJourney::makePayment()
{
    m_demo->signIn("UK", false);
    if (QTest::currentTestFailed())
        return;
    m_demo->pick(ViewConstants::MAKE_A_PAYMENT);
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(), QStringLiteral("PaymentView"),
                              10000);
    // The class is named as the push starts; the view itself is there once it has been made.
    QTRY_VERIFY_WITH_TIMEOUT(m_demo->navigator()->activeView(), 10000);
    QObject* pm =
        m_demo->navigator()->activeView()->property("presentationModel").value<QObject*>();
    QVERIFY(pm);
    // The submit button is of use once the payment choices have been loaded and shown.
    QTRY_VERIFY_WITH_TIMEOUT(pm->property("choicesVisible").toBool(), 10000);
    doubleTapItem(m_demo->app().window, waitForPart("submitButton"),
                  [pm] { return pm->property("sheetVisible").toBool(); });
    QVERIFY(waitUntilSettled(m_demo->app().window));
    QVERIFY(pm->property("sheetVisible").toBool());
    m_sent->clear();
    doubleTapItem(m_demo->app().window, waitForPart("agreeButton"));
    // Opening the payment's page is the last step of a successful payment, so it marks the point
    // from which the counts can be read.
    QTRY_VERIFY_WITH_TIMEOUT(m_sent->contains(InAppBrowserEvent::OPEN_BROWSER), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_demo->app().window));
    QCOMPARE(requestsTo(*m_sent, "makePayment"), 1);
    // Counted after the window has settled, so a page opened late by the second tap would be
    // included.
    QCOMPARE(m_sent->count(InAppBrowserEvent::OPEN_BROWSER), 1);
}

// Searches the whole window, so it also finds pop-overs that waitForPart() cannot see because they
// lie outside the active view. It does not wait, and callers poll or check for null.
QQuickItem* tst_DoubleTapDemoJourney::inWindow(const QString& name)
{
    return const_cast<QQuickItem*>(findItemNamed(m_demo->app().window->contentItem(), name));
}

void tst_DoubleTapDemoJourney::scrollTo(QQuickItem* item, const QString& page)
{
    QQuickItem* flick = item;
    // Climbs from the item to the scrolling area named by page; an item that does not lie inside
    // it ends at null and fails the check below.
    while (flick && flick->objectName() != page)
        flick = flick->parentItem();
    QVERIFY(flick);
    // Measured once laid out: a form still placing its fields has not grown to its height.
    QVERIFY(waitUntilSettled(m_demo->app().window));
    auto* content = flick->property("contentItem").value<QQuickItem*>();
    // Measured against the content and not the window, so the result does not depend on how far
    // the page is already scrolled.
    const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
    // Places the item 100 below the top edge where the page allows it. With content 1500 high in
    // an area of 600, most is 900: an item at 700 scrolls to 600, one at 1400 stops at 900 and one
    // at 40 stays at 0. Content shorter than the area gives a most of 0.
    const qreal most = qMax(0.0, flick->property("contentHeight").toReal() - flick->height());
    flick->setProperty("contentY", qBound(0.0, y - 100, most));
    QVERIFY(waitUntilSettled(m_demo->app().window));
    // A tap off the scrolled area would reach nothing and pass for a control that does nothing.
    const QRectF shown = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
    // Both sides are in scene coordinates, the same ones the tap will use.
    QVERIFY2(shown.contains(sceneCentre(item)), qPrintable(item->objectName() + " not in sight"));
}

void tst_DoubleTapDemoJourney::addCustomer_data()
{
    QTest::addColumn<QString>("button");
    // True makes the test scroll to the button before tapping it.
    QTest::addColumn<bool>("atTheEnd");
    // The header's Save, on the screen however far the form is scrolled.
    QTest::newRow("header Save") << "saveButton" << false;
    // The Save at the form's end, reached by scrolling down to it.
    QTest::newRow("bottom Save") << "addButton" << true;
}

// Save on the representative's new-customer form: one customer stored, the form closed on the
// customer list, as after one tap.
void tst_DoubleTapDemoJourney::addCustomer()
{
    QFETCH(QString, button);
    QFETCH(bool, atTheEnd);
    m_demo->signIn("UK", false);
    if (QTest::currentTestFailed())
        return;
    auto* customers = m_demo->app().context->get<CustomerDetailsModel>();
    // Waits for the packaged customer data, so that the list size taken further down is not that
    // of a list still filling.
    QTRY_VERIFY_WITH_TIMEOUT(customers->customerGroupList().size() > 10, 10000);
    m_demo->pick(ViewConstants::CUSTOMERLIST_VIEW);
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              ViewConstants::CUSTOMERLIST_VIEW, 10000);
    m_demo->tap(QStringLiteral("addTouch"));
    // Turns null by itself when the form is destroyed, which lets the wait for closing look at it
    // without touching a deleted object.
    QPointer<PopOverView> form;
    // Being open is not enough: y of 0 means the form has finished moving into place, and the
    // first-name item shows that its fields have been built.
    QTRY_VERIFY_WITH_TIMEOUT(
        (form = qobject_cast<PopOverView*>(inWindow("addCustomerPopOverView"))) && form->isOpen() &&
            form->y() == 0 && findItemNamed(form, "formItem_frstNm"),
        10000);
    auto* engine = findItemNamed(form, "mobileForm")->property("engine").value<MobileFormEngine*>();
    QVERIFY(engine);
    // The values go in through the form engine rather than the keyboard, since the double tap on
    // Save is what is being tried here.
    const QList<std::pair<QString, QString>> fields{{"frstNm", "Nora"},
                                                    {"lastNm", "Quinn"},
                                                    {"custAddrTxt", "1 Park Row"},
                                                    {"cityNm", "Leeds"},
                                                    {"cntyCd", "West Yorkshire"},
                                                    {"pstlCd", "LS1 5AB"},
                                                    {"emailAddrTxt", "nora.quinn@example.com"}};
    for (const auto& [name, text] : fields) {
        // Checked before use, so a field missing from the form fails with its name instead of a
        // null access.
        QVERIFY2(engine->item(name), qPrintable(name));
        engine->item(name)->setText(text);
    }
    QQuickItem* save = const_cast<QQuickItem*>(findItemNamed(form, button));
    // A disabled button would ignore both taps, and the journey would then fail much later for an
    // unclear reason.
    QVERIFY(save && save->isEnabled());
    if (atTheEnd)
        scrollTo(save, "flick");
    // Read just before the tap, because the check afterwards is relative to it.
    const qsizetype before = customers->customerList().size();

    m_sent->clear();
    doubleTapItem(m_demo->app().window, save);
    // Either a destroyed or a closed form will do; the null test comes first so that isOpen() is
    // not called on nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!form || !form->isOpen(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_demo->app().window));
    QCOMPARE(m_demo->navigator()->activeViewClass(), ViewConstants::CUSTOMERLIST_VIEW);
    QCOMPARE(requestsTo(*m_sent, "CustProfile"), 1);
    const QList<CustomerVO>& book = customers->customerList();
    // Two checks on one fact: the size rules out a second new customer under whatever name, and
    // the count shows that the added one is Nora.
    QCOMPARE(book.size(), before + 1);
    QCOMPARE(std::count_if(book.cbegin(), book.cend(),
                           [](const CustomerVO& c) { return c.frstNm == "Nora"; }),
             1);
    QVERIFY(!AlertManager::isOpen());
}

// Returns the detail screen's presentation model, or null after a failure on the way, so the
// caller needs a single check.
QObject* tst_DoubleTapDemoJourney::openCustomerOrder(const QString& customer)
{
    QObject* pm = nullptr;
    [&] {
        m_demo->signIn("UK", false);
        if (QTest::currentTestFailed())
            return;
        m_demo->tap(QStringLiteral("customerPendingOrdersInfo"));
        QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                                  QStringLiteral("CustomersPendingOrderView"), 10000);
        QQuickItem* row = nullptr;
        // The inner lambda runs afresh on each try. It goes through orderRow0, orderRow1 and so on
        // until a title contains the customer's name or the next row does not exist; with the list
        // not yet loaded it finds nothing and is tried again.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int i = 0; !row && m_demo->part("orderRow" + QString::number(i)); ++i) {
                    QQuickItem* candidate = m_demo->part("orderRow" + QString::number(i));
                    if (findItemNamed(candidate, "titleLabel")
                            ->property("text")
                            .toString()
                            .contains(customer))
                        row = candidate;
                }
                return row != nullptr;
            }(),
            10000);
        m_demo->tapItem(row);
        QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                                  QStringLiteral("CustomersPendingOrderDetailView"), 10000);
        // As on the payment screen, the class can be named before its view has been made.
        QTRY_VERIFY_WITH_TIMEOUT(m_demo->navigator()->activeView(), 10000);
        pm = m_demo->navigator()->activeView()->property("presentationModel").value<QObject*>();
        QVERIFY(pm);
        QTRY_VERIFY_WITH_TIMEOUT(pm->property("detailShown").toBool(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
        QVERIFY(waitUntilSettled(m_demo->app().window));
    }();
    // pm is set before the last waits, so it can be non-null although the order did not finish
    // opening.
    return QTest::currentTestFailed() ? nullptr : pm;
}

// Accept on a customer's order: accepted once, and back on the customers' orders.
void tst_DoubleTapDemoJourney::acceptCustomerOrder()
{
    QObject* pm = openCustomerOrder(QStringLiteral("Tom Reyes"));
    QVERIFY(pm);
    QQuickItem* accept = waitForPart("acceptBtn");
    // The button is there before the order can be accepted, so being visible does not yet mean
    // that a tap will work.
    QTRY_VERIFY(accept->isEnabled());
    scrollTo(accept, QStringLiteral("detailPage"));
    m_sent->clear();
    doubleTapItem(m_demo->app().window, accept);
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("CustomersPendingOrderView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_demo->app().window));
    // Asked again after settling: a second tap that fell on the list underneath could have opened
    // an order from it.
    QCOMPARE(m_demo->navigator()->activeViewClass(), QStringLiteral("CustomersPendingOrderView"));
    QCOMPARE(requestsTo(*m_sent, "acceptCustOrder"), 1);
    QVERIFY(!AlertManager::isOpen());
}

// Reject on a customer's order opens the reason panel and leaves it up; its Reject sends one
// refusal and ends back on the customers' orders.
void tst_DoubleTapDemoJourney::rejectCustomerOrder()
{
    QObject* pm = openCustomerOrder(QStringLiteral("Tom Reyes"));
    QVERIFY(pm);
    QQuickItem* reject = waitForPart("rejectBtn");
    scrollTo(reject, QStringLiteral("detailPage"));
    // Looked up before the panel opens, so its movement can be followed from the start.
    const QQuickItem* panel = m_demo->part("boxReject");
    doubleTapItem(m_demo->app().window, reject,
                  [pm] { return pm->property("rejectPanelOpen").toBool(); });
    // The flag for the open panel may already be set while it is still sliding; its position is
    // worth checking only at rest.
    QTRY_VERIFY_WITH_TIMEOUT(!panel->property("sliding").toBool(), 10000);
    QVERIFY(waitUntilSettled(m_demo->app().window));
    QVERIFY(pm->property("rejectPanelOpen").toBool());
    // The panel must fit completely: in a window 800 high, a y of 500 with a height of 300 just
    // passes.
    QVERIFY(panel->isVisible() && panel->y() + panel->height() <= m_demo->app().window->height());

    const QVariantList reasons = pm->property("reasons").toList();
    // Looks for the first reason whose code is not "0". With the codes 0, 0, 7 the index ends at
    // 2; with nothing but zeros it ends at the list's size, which the check after the loop
    // refuses.
    int reason = 0;
    while (reason < reasons.size() &&
           reasons.at(reason).toMap().value("localAttributeCode").toString() == "0")
        ++reason;
    QVERIFY(reason < reasons.size());
    // The choice is made through the dropdown's rule, with both index and entry, without opening
    // its list.
    waitForPart("lstRejectReason")
        ->property("rule")
        .value<MobileDropdownRule*>()
        ->pick(reason, reasons.at(reason));
    QQuickItem* confirm = waitForPart("btnReject");
    // Waits for the choice to reach the button, since a tap on it while disabled would send
    // nothing.
    QTRY_VERIFY(confirm->isEnabled());
    m_sent->clear();
    doubleTapItem(m_demo->app().window, confirm);
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("CustomersPendingOrderView"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen(), 10000);
    QVERIFY(waitUntilSettled(m_demo->app().window));
    // A second look at the screen, now that a stray second tap would have had its effect on the
    // list.
    QCOMPARE(m_demo->navigator()->activeViewClass(), QStringLiteral("CustomersPendingOrderView"));
    QCOMPARE(requestsTo(*m_sent, "rejectCustOrder"), 1);
    QVERIFY(!AlertManager::isOpen());
}

// Save on a saved order's line editor: the line sent once, the editor closed on the order.
void tst_DoubleTapDemoJourney::savedOrderLineSave()
{
    m_demo->signIn("FR", false);
    if (QTest::currentTestFailed())
        return;
    m_demo->tap(QStringLiteral("repPendingOrdersInfo"));
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("MyOrdersView"), 10000);
    // The saved order's row reports its tap as its swipe rule does.
    QQuickItem* order = waitForPart("myOrdersListItemRenderer");
    // The rows have to be in place before the index is read from one of them.
    QVERIFY(waitUntilSettled(m_demo->app().window));
    ComponentEvents::raise(order, Event(MyOrdersEvents::ITEM_CLICK, order->property("index")));
    QTRY_COMPARE_WITH_TIMEOUT(m_demo->navigator()->activeViewClass(),
                              QStringLiteral("MyOrderDetailView"), 10000);
    // Gives the first line that both carries an order item and shows its edit button, or null
    // while the lines are not there yet, so it can be polled.
    const auto editableRow = [this]() -> QQuickItem* {
        const QQuickItem* column = m_demo->part("linesColumn");
        for (QQuickItem* row : column ? column->childItems() : QList<QQuickItem*>()) {
            const QQuickItem* edit = findItemNamed(row, "editButton");
            if (row->property("lineData").canConvert<OrderItemVO>() && edit && edit->isVisible())
                return row;
        }
        return nullptr;
    };
    QQuickItem* row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = editableRow()), 10000);
    // A copy taken before editing, so the new quantity is worked out from the saved one, whatever
    // becomes of the row.
    const OrderItemVO line = row->property("lineData").value<OrderItemVO>();
    m_demo->tapItem(const_cast<QQuickItem*>(findItemNamed(row, "editButton")));
    // A hidden editor counts as closed, so the same lambda serves to wait for it to open and for
    // it to go away.
    const auto editor = [this] {
        QQuickItem* found = inWindow("orderItemEditPopOverView");
        return found && found->isVisible() ? found : nullptr;
    };
    // The editor can be visible before its contents exist; the built flag shows that the quantity
    // box can be looked up.
    QTRY_VERIFY_WITH_TIMEOUT(editor() && editor()->property("built").toBool(), 10000);
    auto* box = const_cast<QQuickItem*>(findItemNamed(editor(), "qtyBox"));
    QVERIFY(box);
    // One more than the saved quantity is certain to be a change: 2 becomes the text "3".
    box->setProperty("displayText", QString::number(line.qty + 1));
    const QQuickItem* save = findItemNamed(editor(), "footerSave");
    // Waits for the changed quantity to make the line savable.
    QTRY_VERIFY(save->isEnabled());
    m_sent->clear();
    doubleTapItem(m_demo->app().window, save);
    QTRY_VERIFY_WITH_TIMEOUT(!editor(), 10000);
    // The indicator alone does not tell that sending is over, so the wait also covers a service
    // that is still connecting; the count is read after both are done.
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingManager::isOpen() && !BaseService::isServiceConnecting(),
                             10000);
    QVERIFY(waitUntilSettled(m_demo->app().window));
    // Only the editor may have closed: the order itself must still be the active screen, and not
    // the list behind it.
    QCOMPARE(m_demo->navigator()->activeViewClass(), QStringLiteral("MyOrderDetailView"));
    QCOMPARE(requestsTo(*m_sent, "mergeRepOrder"), 1);
    QVERIFY(!AlertManager::isOpen());
}

// These journeys tap and draw in a real window, so they need the full application object that this
// macro creates.
QTEST_MAIN(tst_DoubleTapDemoJourney)
#include "tst_DoubleTapDemoJourney.moc"
