/*
 * Tests the order history and order detail screens on canned JSON answers, with a clock the tests
 * move themselves. init() builds a fresh harness, models and window for each data row; open() puts
 * one screen into that window, and openHistory() and openDetail() add the served answer and the
 * waiting. Tests then read the presentation model's `rows` and `page`, or look items up by name.
 * Settings and the selected order have to be in place before the screen opens. The navigator tells
 * which view class was asked for, while the screen under test is the one open() made.
 */
#include "configuration/model/CodeLookupConfigModel.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/managers/AlertManager.h"
#include "core/managers/LoadingManager.h"
#include "core/time/Scheduler.h"
#include "core/utils/Utils.h"
#include "history/HistoryHarness.h"
#include "history/model/OrderHistoryModel.h"
#include "history/model/PaymentModel.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "order/model/model/IOrderReopening.h"
#include "shell/events/GlobalEvents.h"
#include "shell/events/InAppBrowserEvent.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/model/CounterModel.h"
#include "shell/model/vo/CounterVO.h"
#include "shell/ui/view/MobileView.h"
#include "shell/ui/view/ScreenRegistry.h"
#include "shell/ui/view/ViewNavigator.h"
#include "support/QuickSettle.h"
#include "support/Screenshots.h"
#include "support/SettingsEdit.h"

#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include <ctime>

namespace {
// The reopening of a closed order as the history screen asks for it: the order it selects and
// the calls are kept, and each reopening is answered after a turn with `reopenAnswer`.
class FakeOrderReopening : public Bean, public IOrderReopening {
public:
    // Keeps a copy, so the order can be compared after the screen has moved on.
    void setSelectedRepPendingOrderVO(const RepPendingOrderVO& order) override
    {
        m_selected = order;
    }
    void updateCloseOrdStsToNew() override
    {
        calls.append(QStringLiteral("updateCloseOrdStsToNew"));
        // Event key and data are copied into the callback, so changing the fields after the call
        // does not touch an answer already scheduled. The delay of 0 still leaves a gap in which a
        // test can see the loader open.
        Scheduler::current().after(0, this, [this, key = reopenAnswer, data = reopenAnswerData] {
            // An empty map is raised as an invalid variant, so the default answer carries no data
            // at all.
            m_bus->raise(key, data.isEmpty() ? QVariant() : QVariant(data));
        });
    }
    // The bus is null until the context is wired, so a reopening can only be asked for after that.
    void wire(Context& context) override { m_bus = &context.bus(); }
    // Empty until an order is handed over, which tells "never called" from a default order.
    std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const { return m_selected; }

    // Success unless a test sets another answer before the tap.
    EventKey reopenAnswer = RepPendingOrderModelEvent::ORDER_STATUS_UPDATED;
    QVariantMap reopenAnswerData;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
    std::optional<RepPendingOrderVO> m_selected;
};

// Builds one order as JSON. `members` is raw JSON text without braces, put after the three fixed
// members: "1" with "ordValue":5 gives
// {"ordNr":"1","ordCmpgnNr":3,"ordCmpgnYr":2026,"ordValue":5}. As campaign and year are always
// written, a test that needs another campaign builds its row itself.
QByteArray bean(const QString& ordNr, const QString& members)
{
    // Both places are filled in one pass, so a percent sign with a digit in `members` is not taken
    // for a place of its own. With no members the comma is left out too, or the JSON would be
    // invalid.
    return QStringLiteral(R"({"ordNr":"%1","ordCmpgnNr":3,"ordCmpgnYr":2026%2})")
        .arg(ordNr, members.isEmpty() ? QString() : "," + members)
        .toUtf8();
}

// Wraps the orders in a successful answer. No beans give an empty array, which is a loaded list
// without rows and not a failure.
QByteArray listOf(const QList<QByteArray>& beans)
{
    QByteArray joined;
    for (const QByteArray& b : beans)
        joined += (joined.isEmpty() ? "" : ",") + b;
    return R"({"ordertracking":{"success":true,"orderTrackingBean":[)" + joined + "]}}";
}

// Order numbers count from 100 and values from 0, so rowsOf(3) gives orders 100, 101 and 102 worth
// 0, 1 and 2.
QList<QByteArray> rowsOf(int count)
{
    QList<QByteArray> beans;
    for (int i = 0; i < count; ++i)
        beans.append(bean(QString::number(100 + i), QStringLiteral(R"("ordValue":%1)").arg(i)));
    return beans;
}

// The full detail answer. Tests make their variants by replacing exact pieces of this text, and a
// replace that finds nothing changes nothing and reports nothing, so the pieces must be kept in
// step with it. The tracking number differs from the order number to show which of them a market
// displays, and the quantities 4 and 2 add up to the 6 units detailFill() expects.
const QByteArray DETAIL =
    R"({"ordertrackingdetail":{"success":true,"estPricingAvlbl":false,)"
    R"("discntAmnt":4,"orderTrackingDetailList":[{"cmpgnNr":3,"ordNr":"700","ordTrkgNr":"TRK700",)"
    R"("ordTyp":"REG","ordAmount":"58.40","dateRecieved":"2026-02-02T10:15:00",)"
    R"("dlvryFromDt":"2026-02-16T00:00:00","wrhsLastColctnDt":"2026-02-20T00:00:00",)"
    R"("opengHrsTxt":"Mon-Fri 9-18","invcLnk":"https://invoices.example.com/700.pdf",)"
    R"("delivAddr":{"strAddrTxt":"12 Garden Row","cityNm":"London","postCd":"SE1 7QP"},)"
    R"("custProdDetl":[{"items":[{"lineNr":10234,"itemCampaignNr":3,"lineNrNm":"Day Cream 50 ml",)"
    R"("itemPrice":12.5,"qty":4,"totalItemPrice":50},{"lineNr":20871,"itemCampaignNr":3,)"
    R"("lineNrNm":"Sea Breeze Shower Gel with a name long enough to wrap onto a second line",)"
    R"("itemPrice":4.5,"qty":2,"totalItemPrice":9}]}]}]}})";
} // namespace

// The order history and order detail screens offscreen, over the real models and a loopback
// gateway, built as the view stack builds them.
class tst_OrderHistoryScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void noOrdersMessage_data();
    void noOrdersMessage();
    void sortSelectorShownAboveTheLeastCount_data();
    void sortSelectorShownAboveTheLeastCount();
    void openingSequence();
    void refreshDelayOfTheMarket_data();
    void refreshDelayOfTheMarket();
    void backFromTheDetailShowsTheKeptListOnce();
    void openingClearsTheRepresentativeOrderCounter();
    void priceSortAndDateSortAgainOnReopening();
    void rowTap_data();
    void rowTap();
    void failedReopenAlertsAndEndsTheWait();
    void rowTexts_data();
    void rowTexts();
    void paymentLink_data();
    void paymentLink();
    void paymentPageOpensOnlyOverHttps_data();
    void paymentPageOpensOnlyOverHttps();

    void statusOnlyPage();
    void detailFill_data();
    void detailFill();
    void deliveryValue_data();
    void deliveryValue();
    void invoiceButton_data();
    void invoiceButton();
    void invoiceOpening_data();
    void invoiceOpening();
    void openedFromAPushMessage();
    void backSetsTheBackwardFlag();

    void screenshots_data();
    void screenshots();

private:
    MobileView* open(const QString& viewClass, const QVariantMap& data = {});
    void close();
    bool openHistory(const QByteArray& answer);
    bool openDetail(const QByteArray& answer, const QVariantMap& data = {});
    // Needs an open screen, as `m_screen` is not checked here. Read afresh on each call, so it
    // follows the screen open() made last.
    QObject* pm() const { return m_screen->property("presentationModel").value<QObject*>(); }
    // A copy: after a sort or a reload it has to be read again.
    QVariantList rows() const { return pm()->property("rows").toList(); }
    QVariantMap page() const { return pm()->property("page").toMap(); }
    const QQuickItem* part(const QString& name) const;
    bool shown(const QString& name) const;
    OrderHistoryVO order(const QString& ordNr, const QString& ordTyp = "REG") const;

    // The models below are beans of this harness's context, so `m_model` and `m_pending` are good
    // only until cleanup() resets it; init() sets them anew.
    std::unique_ptr<HistoryHarness> m_world;
    std::unique_ptr<QQuickView> m_view;
    // Outlives the single test, unlike the harness, so init() sets its first view again each time.
    ViewNavigator m_navigator;
    OrderHistoryModel* m_model = nullptr;
    FakeOrderReopening* m_pending = nullptr;
    // Turns null when the screen is deleted, which lets close() be called twice, as open() and
    // cleanup() do.
    QPointer<MobileView> m_screen;
};

void tst_OrderHistoryScreens::initTestCase()
{
    // The sign in these zone names is reversed: Etc/GMT-2 is two hours ahead of UTC. A fixed zone
    // without summer time keeps texts such as "02/02/2026, 10:15 AM" the same on each machine.
    qputenv("TZ", "Etc/GMT-2");
    // Makes the C library read the changed variable; without it a zone read earlier could stay in
    // use.
    tzset();
}

// Runs before each data row. All beans are added before start(), and the window comes last, once
// the context it is attached to is complete.
void tst_OrderHistoryScreens::init()
{
    m_world = std::make_unique<HistoryHarness>();
    Context& c = *m_world->context;
    m_model = c.add<OrderHistoryModel>("orderHistoryModel");
    c.add<PaymentModel>("paymentModel");
    // Takes the reopening model's bean name, so a tap on a closed order ends in the fake's list of
    // calls.
    m_pending = c.add<FakeOrderReopening>("repPendingOrderModel");
    c.add<CodeLookupConfigModel>("codeLookupConfigModel");
    c.add<CounterModel>("counterModel");
    auto* views = c.add<GlobalViewManager>("globalViewManager");
    FullRepOrderingVO ordering;
    // The starting point is payment on and prices shown; tests change single fields of this block
    // with setBlockField().
    ordering.paymentProcessingURL = "https://pay.example.com/p";
    ordering.enablePaymentOnOrdHistory = 1;
    ordering.showPriceOrderHistory = 1;
    AppConfigVO settings;
    // Minutes. openingSequence() places its clock inside this delay and exactly at its end.
    settings.refreshDelay = 10;
    settings.dateFormat = "DD/MM/YYYY";
    m_world->start(ordering, settings);
    views->setViewNavigator(&m_navigator);
    m_navigator.setFirstView("OrderHistoryView");
    // From here on the state is static and shared by the whole process, so it is set again for
    // each test. screenshots(), for one, leaves the right-to-left flag on.
    AppConstants::setAppSize(360, 640);
    AppConstants::setIS_RTL(false);
    AlertManager::closeAlert();
    // A printf pattern with two decimals: a value of 5 is shown with "5.00", as rowTexts_data()
    // expects.
    Utils::currencyFormat = QStringLiteral("£%.2f");
    Utils::currencySymbol = QStringLiteral("£");

    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Attached before open() creates the first component on this engine.
    c.attach(m_view->engine());
    m_view->resize(360, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// Takes things down in the reverse order of their making: the screen, the window with its QML
// engine, and last the harness whose models both were using.
void tst_OrderHistoryScreens::cleanup()
{
    close();
    m_view.reset();
    // Objects waiting in deleteLater() are destroyed now, while the context still exists, and not
    // during the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LoadingManager::hideBusyLoader();
    AlertManager::closeAlert();
    // Undoes the system text that invoiceOpening() sets, which would otherwise reach the tests
    // after it.
    Settings::setOverride("osText", QVariant());
    m_world.reset();
}

// Replaces the current screen with a new one of the given class. Creation is split into
// beginCreate() and completeCreate(), so that data, parent and size are in place before the QML
// completion handlers run. Returns null for a class without a screen of its own and for a
// component that fails to load; callers must test for that.
MobileView* tst_OrderHistoryScreens::open(const QString& viewClass, const QVariantMap& data)
{
    close();
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(viewClass);
    if (screen.placeholder)
        return nullptr;
    QQmlComponent component(m_view->engine(), screen.url);
    QObject* made = component.beginCreate(m_view->engine()->rootContext());
    // Null both when creation failed and when the root is not a MobileView; the component's errors
    // then go to the log.
    m_screen = qobject_cast<MobileView*>(made);
    if (!m_screen) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    // As the navigator hands a screen the data it was pushed with.
    m_screen->setNavData(data);
    // This makes the window show the screen but does not give it an owner; close() deletes it.
    m_screen->setParentItem(m_view->contentItem());
    m_screen->setSize(QSizeF(360, 640));
    // Requests may leave from here on, which is why openHistory() and openDetail() take their
    // counts before calling open().
    component.completeCreate();
    return m_screen;
}

void tst_OrderHistoryScreens::close()
{
    if (!m_screen)
        return;
    // The screen takes itself down while it is still whole; the delete that follows also clears
    // the guarded pointer.
    m_screen->tearDownView();
    delete m_screen;
}

// Opens the history screen and waits until it is at rest. True does not mean that a load took
// place: an opening that shows the kept list succeeds too, so tests on loading compare the request
// count themselves.
bool tst_OrderHistoryScreens::openHistory(const QByteArray& answer)
{
    m_world->gateway.serve("/getOrders", FakeGateway::Response::json(answer));
    const int before = m_world->gateway.requestCount("/getOrders");
    if (!open("OrderHistoryView"))
        return false;
    // A fresh kept list sends nothing, so a request gets 300 ms to appear. If none does, there is
    // no answer to wait for and only the window has to settle.
    if (m_world->gateway.requestCount("/getOrders") == before &&
        !QTest::qWaitFor([&] { return m_world->gateway.requestCount("/getOrders") > before; }, 300))
        return waitUntilSettled(m_view.get());
    // settle() is given the count over all paths, not just the one for /getOrders.
    return m_world->settle(m_world->gateway.requestCount()) && waitUntilSettled(m_view.get());
}

// Opens the detail screen and waits for its answer to be filled in. `data` is what the navigator
// would have pushed with the screen.
bool tst_OrderHistoryScreens::openDetail(const QByteArray& answer, const QVariantMap& data)
{
    m_world->gateway.serve("/getOrderDetail", FakeGateway::Response::json(answer));
    const int before = m_world->gateway.requestCount();
    if (!open("OrderHistoryDetailView", data))
        return false;
    // With the detail switched off no request is made, so waiting for one would only run into the
    // time limit.
    if (m_world->ordering().showOrderHistyDetl == 0)
        return waitUntilSettled(m_view.get());
    // One request more than before, then the filled page, then a window at rest: an arrived answer
    // is not yet a drawn one.
    return m_world->settle(before + 1) &&
           QTest::qWaitFor([&] { return page().value("filled").toBool(); }, 5000) &&
           waitUntilSettled(m_view.get());
}

// Null when no screen is open or no item has that name. Tests that read a property from the result
// rely on the item being there.
const QQuickItem* tst_OrderHistoryScreens::part(const QString& name) const
{
    return m_screen ? findItemNamed(m_screen, name) : nullptr;
}

// Height is tested as well, because an item folded to zero height still counts as visible. A
// missing item is not shown either, so a misspelt name would pass a check that something is
// hidden.
bool tst_OrderHistoryScreens::shown(const QString& name) const
{
    const QQuickItem* item = part(name);
    return item && item->isVisible() && item->height() > 0;
}

// The order held as selected before a detail opens. Its campaign, 3 of 2026, matches the order
// types the tests set up, and its date has the eight-digit form, which the status-only page shows
// as 02/02/2026.
OrderHistoryVO tst_OrderHistoryScreens::order(const QString& ordNr, const QString& ordTyp) const
{
    OrderHistoryVO chosen;
    chosen.ordNr = ordNr;
    chosen.ordTyp = ordTyp;
    chosen.ordCmpgnNr = 3;
    chosen.ordCmpgnYr = 2026;
    chosen.shpngStusCdTxt = "Shipped";
    chosen.ordMgmtIpDt = "20260202";
    return chosen;
}

void tst_OrderHistoryScreens::noOrdersMessage_data()
{
    QTest::addColumn<QByteArray>("answer");
    // Two ways to have no orders: an empty list, and a successful answer that carries an error
    // code and no list. Both must lead to the message and not to an alert or an endless wait.
    QTest::newRow("loaded, no rows") << listOf({});
    QTest::newRow("not found") << QByteArray(
        R"({"ordertracking":{"success":true,"errors":[{"errCd":"1"}]}})");
}

void tst_OrderHistoryScreens::noOrdersMessage()
{
    QFETCH(QByteArray, answer);
    QVERIFY(openHistory(answer));
    QVERIFY(shown("noOrdersLabel"));
    QCOMPARE(part("noOrdersLabel")->property("text").toString(),
             QString("[You do not currently have any pending Orders.]"));
    QVERIFY(!shown("sortSelector"));
    QVERIFY(rows().isEmpty());
    QVERIFY(!LoadingManager::isOpen());
}

void tst_OrderHistoryScreens::sortSelectorShownAboveTheLeastCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("selector");
    // The selector needs more rows than the least count, not just as many: with a count of 3 it is
    // hidden at 3 rows and shown at 4.
    QTest::newRow("3 rows") << 3 << false;
    QTest::newRow("4 rows") << 4 << true;
}

void tst_OrderHistoryScreens::sortSelectorShownAboveTheLeastCount()
{
    QFETCH(int, count);
    QFETCH(bool, selector);
    m_world->setBlockField(&FullRepOrderingVO::sortOptionOnMinListCount, 3);
    QVERIFY(openHistory(listOf(rowsOf(count))));
    QCOMPARE(rows().size(), count);
    QCOMPARE(shown("sortSelector"), selector);
    QVERIFY(!shown("noOrdersLabel"));
    // The row's item may be created after the model is filled, so it is waited for.
    QTRY_VERIFY(part("orderRow0") && part("orderRow0")->isVisible());
}

// Follows one model through six openings, counting the loads. The first loads without leaving a
// time stamp, and the second loads again and sets it. Five minutes later the kept list is shown.
// At ten minutes it loads a third time, and the next opening loads at once a fourth time, because
// the stamp is still the old one.
void tst_OrderHistoryScreens::openingSequence()
{
    const QByteArray answer = listOf(rowsOf(2));
    const auto loads = [&] { return m_world->gateway.requestCount("/getOrders"); };
    QVERIFY(openHistory(answer));
    QCOMPARE(loads(), 1);
    QVERIFY(!m_model->lastUpdated().isValid());
    QVERIFY(openHistory(answer));
    QCOMPARE(loads(), 2);
    QCOMPARE(m_model->lastUpdated(), m_world->time.now());
    const QDateTime stamp = m_model->lastUpdated();
    // The clock moves in milliseconds: five minutes, half of the delay.
    m_world->time.advance(5 * 60 * 1000);
    QVERIFY(openHistory(answer));
    QCOMPARE(loads(), 2);
    QCOMPARE(rows().size(), 2);
    // Counted from the stamp, not from the present time, to hit the limit itself: exactly ten
    // minutes already counts as run out.
    m_world->time.setNow(stamp.addSecs(10 * 60));
    QVERIFY(openHistory(answer));
    QCOMPARE(loads(), 3);
    QVERIFY(openHistory(answer));
    QCOMPARE(loads(), 4);
    QCOMPARE(m_model->lastUpdated(), stamp);
}

void tst_OrderHistoryScreens::refreshDelayOfTheMarket_data()
{
    QTest::addColumn<bool>("block");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("minutesLater");
    QTest::addColumn<bool>("loads");
    // With a delay of 0 a load is due even at the very minute of the stamp.
    QTest::newRow("0: every opening loads") << true << 0 << 0 << true;
    QTest::newRow("5, 4 minutes later") << true << 5 << 4 << false;
    QTest::newRow("5, 5 minutes later") << true << 5 << 5 << true;
    // Without an ordering block the 0 in the settings has no effect and ten minutes apply: nine
    // keep the list, ten load it.
    QTest::newRow("no ordering block, 9 minutes later") << false << 0 << 9 << false;
    QTest::newRow("no ordering block, 10 minutes later") << false << 0 << 10 << true;
}

// The market's delay after the time stamp, told apart from settings that give none.
void tst_OrderHistoryScreens::refreshDelayOfTheMarket()
{
    QFETCH(bool, block);
    QFETCH(int, delay);
    QFETCH(int, minutesLater);
    QFETCH(bool, loads);
    m_world->config->setSetting(&AppConfigVO::refreshDelay, delay);
    const QByteArray answer = listOf(rowsOf(2));
    const auto requests = [&] { return m_world->gateway.requestCount("/getOrders"); };
    QVERIFY(openHistory(answer));
    // The second opening is needed, because the first one sets no time stamp to count from.
    QVERIFY(openHistory(answer));
    QCOMPARE(requests(), 2);
    // Taken away only after both loads, so the list and its stamp already exist when the delay is
    // worked out without the block.
    if (!block)
        m_world->config->setSetting(&AppConfigVO::fullRepOrdering, QVariant());
    m_world->time.setNow(m_model->lastUpdated().addSecs(minutesLater * 60));

    QVERIFY(openHistory(answer));
    QCOMPARE(requests(), loads ? 3 : 2);
    QCOMPARE(rows().size(), 2);
}

void tst_OrderHistoryScreens::backFromTheDetailShowsTheKeptListOnce()
{
    const QByteArray answer = listOf(rowsOf(2));
    QVERIFY(openHistory(answer));
    QVERIFY(openHistory(answer));
    // Half an hour is well past the delay, so nothing but the backward flag can keep the list from
    // loading.
    m_world->time.advance(30 * 60 * 1000);
    m_world->config->isBackwardNavigation = true;
    QVERIFY(openHistory(answer));
    QCOMPARE(m_world->gateway.requestCount("/getOrders"), 2);
    QCOMPARE(rows().size(), 2);
    // The opening uses the flag up. If it stayed set, the next opening would show the old list as
    // well.
    QVERIFY(!m_world->config->isBackwardNavigation);
    QVERIFY(openHistory(answer));
    QCOMPARE(m_world->gateway.requestCount("/getOrders"), 3);
}

void tst_OrderHistoryScreens::openingClearsTheRepresentativeOrderCounter()
{
    // The representative's 2 orders are part of the total of 5. Opening the history counts them as
    // seen, which leaves 3 in all and 0 of the representative's.
    AppConstants::setORDER_COUNTER(5);
    AppConstants::setREP_ORDER_COUNTER(2);
    QVERIFY(openHistory(listOf(rowsOf(1))));
    QCOMPARE(AppConstants::ORDER_COUNTER().toDouble(), 3.0);
    QCOMPARE(AppConstants::REP_ORDER_COUNTER(), 0.0);
    // The cleared counters must also be stored, as one record, or a restart would bring the old
    // numbers back.
    const QList<CounterVO> stored = m_world->localModel->getAllItems<CounterVO>();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().newOrders, 3);
    QCOMPARE(stored.first().newRepOrders, 0);
    QCOMPARE(m_world->recorder->last(GlobalEvents::UPDATE_MENU_INDEX).data().toInt(), 5);
    QVERIFY(m_world->recorder->contains(GlobalEvents::UPDATE_MENU_ICON));
    QVERIFY(m_world->recorder->contains(GlobalEvents::UPDATE_MENU_DATA_PROVIDER));
}

void tst_OrderHistoryScreens::priceSortAndDateSortAgainOnReopening()
{
    // Dates and prices give different orders, so the two sorts cannot be mixed up. Newest first is
    // 2, 3, 1, 4, and highest price first is 3, 4, 1, 2. Order 3 has its value as text: compared
    // as text, 5 would come before 40.10. Order 2 has no value and goes last.
    const QByteArray answer = listOf({bean("1", R"("ordStusDt":"2026-01-03","ordValue":5)"),
                                      bean("2", R"("ordStusDt":"2026-01-09")"),
                                      bean("3", R"("ordStusDt":"2026-01-05","ordValue":"40.10")"),
                                      bean("4", R"("ordStusDt":"2026-01-01","ordValue":12)")});
    QVERIFY(openHistory(answer));
    const auto order = [this] {
        QStringList numbers;
        for (const OrderHistoryVO& o : m_model->orderHistoryList())
            numbers.append(o.ordNr);
        return numbers;
    };
    QCOMPARE(order(), (QStringList{"2", "3", "1", "4"}));
    QMetaObject::invokeMethod(pm(), "sortBy", Q_ARG(QString, "price"));
    QCOMPARE(order(), (QStringList{"3", "4", "1", "2"}));
    QCOMPARE(rows().first().toMap().value("orderLine").toString(), QString("[Order ID] #3"));
    // The order without a value shows no amount, not a zero.
    QCOMPARE(rows().last().toMap().value("amountText").toString(), QString());
    QVERIFY(openHistory(answer));
    // Reopening drops the chosen price sort: the list is back in date order and the selector on
    // its first entry.
    QCOMPARE(order(), (QStringList{"2", "3", "1", "4"}));
    QCOMPARE(pm()->property("sortIndex").toInt(), 0);
}

void tst_OrderHistoryScreens::rowTap_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("editClosed");
    QTest::addColumn<bool>("reopens");
    const QString open = R"("ordTyp":"SUP","ordStusCd":"CLSD","ordValue":58.4)";
    // The one row that reopens; each of the others takes away a single condition and must lead to
    // the plain detail instead.
    QTest::newRow("open campaign: reopened") << open << 1 << true;
    QTest::newRow("no order type") << R"("ordTyp":"","ordStusCd":"CLSD")" << 1 << false;
    QTest::newRow("closed orders not edited") << open << 0 << false;
    QTest::newRow("deleted") << R"("ordTyp":"SUP","ordStusCd":"DLTD")" << 1 << false;
    QTest::newRow("billed") << R"("ordTyp":"SUP","ordStusCd":"BILLD")" << 1 << false;
    // Campaign 2 has a deadline, one day in the past. This row and the next have no status, so the
    // deadline alone decides.
    QTest::newRow("deadline passed") << R"("ordTyp":"SUP","ordCmpgnNr":2)" << 1 << false;
    // Campaign 9 is not in the order type list, and an order without a known deadline is not
    // reopened.
    QTest::newRow("no deadline") << R"("ordTyp":"SUP","ordCmpgnNr":9)" << 1 << false;
}

void tst_OrderHistoryScreens::rowTap()
{
    QFETCH(QString, members);
    QFETCH(int, editClosed);
    QFETCH(bool, reopens);
    // The list holds only REG entries while the tapped orders are SUP, so the deadline has to be
    // found by campaign and year.
    OrderTypeVO regular;
    regular.ordTyp = "REG";
    regular.cmpgnNr = 3;
    regular.cmpgnYrNr = 2026;
    // Deadlines are set against the test clock, so they stay open or passed whatever the real date
    // is.
    regular.onlnOrdSbmsnDt = m_world->time.now().addDays(3);
    OrderTypeVO past = regular;
    past.cmpgnNr = 2;
    past.onlnOrdSbmsnDt = m_world->time.now().addDays(-1);
    m_world->config->setSetting(&AppConfigVO::orderTypeList, {regular, past});
    m_world->setBlockField(&FullRepOrderingVO::editClosedOrders, editClosed);
    QString own = members;
    // Built by hand because bean() always writes campaign 3: a row that brings its own campaign
    // would then have the member twice.
    const QByteArray row = QStringLiteral(R"({"ordNr":"700","ordCmpgnYr":2026,%1%2})")
                               .arg(members.contains("ordCmpgnNr") ? "" : R"("ordCmpgnNr":3,)", own)
                               .toUtf8();
    QVERIFY(openHistory(listOf({row})));

    QMetaObject::invokeMethod(pm(), "itemClick", Q_ARG(int, 0));

    QCOMPARE(m_pending->calls.contains("updateCloseOrdStsToNew"), reopens);
    if (!reopens) {
        QCOMPARE(m_navigator.activeViewClass(), QString("OrderHistoryDetailView"));
        // The detail is opened without data, since it takes its order from the model; no value and
        // an empty map are both accepted.
        QVERIFY(!m_navigator.activeViewData().isValid() ||
                m_navigator.activeViewData().toMap().isEmpty());
        QCOMPARE(m_model->selectedOrderObj().ordNr, QString("700"));
        return;
    }
    QVERIFY(m_pending->selectedRepPendingOrderVO().has_value());
    const RepPendingOrderVO sent = *m_pending->selectedRepPendingOrderVO();
    // The order handed over has the type of the campaign's entry, REG, and not the tapped order's
    // SUP.
    QCOMPARE(sent.orderTyp, QString("REG"));
    QCOMPARE(sent.ordId, 700.0);
    QCOMPARE(sent.cmpgnNr, 3.0);
    QCOMPARE(sent.cmpgnYrNr, QString("2026"));
    QCOMPARE(sent.orderTotal, Money::fromDecimalText(u"58.4"));
    QCOMPARE(sent.ordStatusCd, QString("CLSD"));
    QCOMPARE(sent.onlnOrdSbmsnDt, regular.onlnOrdSbmsnDt);
    // The fake's answer is scheduled but has not fired, so the loader must still be up. One
    // millisecond on the test clock lets the answer out.
    QVERIFY(LoadingManager::isOpen());
    m_world->time.advance(1);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(m_navigator.activeViewClass(), QString("MyOrderDetailView"));
    // Tells the pending order's screen that it was opened from the history.
    QCOMPARE(m_navigator.activeViewData().toMap().value("fromOrderHistory").toBool(), true);
}

void tst_OrderHistoryScreens::failedReopenAlertsAndEndsTheWait()
{
    OrderTypeVO regular;
    regular.ordTyp = "REG";
    regular.cmpgnNr = 3;
    regular.cmpgnYrNr = 2026;
    regular.onlnOrdSbmsnDt = m_world->time.now().addDays(3);
    m_world->config->setSetting(&AppConfigVO::orderTypeList, {regular});
    m_world->setBlockField(&FullRepOrderingVO::editClosedOrders, 1);
    m_pending->reopenAnswer = RepPendingOrderModelEvent::ORDER_STATUS_UPDATED_FAIL;
    m_pending->reopenAnswerData = {{"code", "91"}, {"message", "The order is locked."}};
    // This order has no status at all and is reopened too: a missing status does not stop a
    // reopening, as the deleted and billed ones do.
    QVERIFY(openHistory(listOf({bean("700", R"("ordTyp":"REG")")})));

    QMetaObject::invokeMethod(pm(), "itemClick", Q_ARG(int, 0));
    m_world->time.advance(1);

    QVERIFY(!LoadingManager::isOpen());
    // After a failure the representative stays on the list; neither detail screen is pushed.
    QCOMPARE(m_navigator.activeViewClass(), QString("OrderHistoryView"));
    // The alert counts whether it is found as an item in the window or reported open by its
    // manager.
    QTRY_VERIFY(findItemNamed(m_view->contentItem(), "alertMessage") || AlertManager::isOpen());
}

void tst_OrderHistoryScreens::rowTexts_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<int>("tevar");
    QTest::addColumn<int>("showDetail");
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("orderLine");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    QTest::newRow("UK") << "UK" << 0 << 1
                        << R"("ordTrkgNr":"T1","ordValue":5,"ordMgmtIpDt":"2026-02-02T10:15:00")"
                        << "[Order ID] #1"
                        << "5.00"
                        << "02/02/2026";
    // The market code is in lower case on purpose: it has to match whatever its case.
    QTest::newRow("TH shows the tracking number")
        << "th" << 0 << 1 << R"("ordTrkgNr":"T1","ordValue":5)"
        << "[Order ID] #T1"
        << "5.00"
        << "";
    // With this price switched on, the plain order value does not step in for a missing one: the
    // amount stays empty even though ordValue is 5.
    QTest::newRow("TEVAR without its value: no amount") << "UK" << 1 << 1 << R"("ordValue":5)"
                                                        << "[Order ID] #1"
                                                        << ""
                                                        << "";
    QTest::newRow("TEVAR value") << "UK" << 1 << 1 << R"("ordValue":5,"tevarOrdValue":"4.5")"
                                 << "[Order ID] #1"
                                 << "4.50"
                                 << "";
    // A missing value must not come out as -1 or as zero; the text is empty.
    QTest::newRow("no amount: -1 hidden") << "UK" << 0 << 1 << ""
                                          << "[Order ID] #1"
                                          << ""
                                          << "";
    // The same date text has to come from the short form 20260203 as from the long one with a time
    // in the first row.
    QTest::newRow("eight-digit date in status-only markets")
        << "UK" << 0 << 0 << R"("ordMgmtIpDt":"20260203")"
        << "[Order ID] #1"
        << ""
        << "03/02/2026";
}

void tst_OrderHistoryScreens::rowTexts()
{
    QFETCH(QString, market);
    QFETCH(int, tevar);
    QFETCH(int, showDetail);
    QFETCH(QString, members);
    QFETCH(QString, orderLine);
    QFETCH(QString, amount);
    QFETCH(QString, date);
    m_world->config->userVO().marketCode = market;
    m_world->setBlockField(&FullRepOrderingVO::showTevarPrice, tevar);
    m_world->setBlockField(&FullRepOrderingVO::showOrderHistyDetl, showDetail);
    QVERIFY(openHistory(listOf({bean("1", members)})));
    const QVariantMap row = rows().first().toMap();
    QCOMPARE(row.value("orderLine").toString(), orderLine);
    // An expected empty amount must be exactly empty, while any other is only searched for, which
    // leaves the currency sign's place open.
    QVERIFY2(amount.isEmpty() ? row.value("amountText").toString().isEmpty()
                              : row.value("amountText").toString().contains(amount),
             qPrintable(row.value("amountText").toString()));
    QCOMPARE(row.value("dateText").toString(), date);
    // The space at the end belongs to the expected text.
    QCOMPARE(row.value("campaignLine").toString(), QString("[C]3 - 2026 "));
}

void tst_OrderHistoryScreens::paymentLink_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("members");
    QTest::addColumn<bool>("linkShown");
    // What the request carries; empty: nothing is sent.
    QTest::addColumn<QJsonValue>("paid");
    // Type counts as well as value: an amount that came as text goes out as the text "25.00",
    // while the order value in the next row goes out as the number 30.5.
    QTest::newRow("transaction amount as text")
        << 1 << "https://pay.example.com/p"
        << R"("makePayment":true,"transAmt":"25.00","ordValue":30)" << true << QJsonValue("25.00");
    QTest::newRow("no transaction amount: the order value")
        << 1 << "https://pay.example.com/p"
        << R"("makePayment":true,"transAmt":"","ordValue":30.5)" << true << QJsonValue(30.5);
    // The link depends on the payment flag, not on the amount, so it is shown here and the tap has
    // to end in an alert.
    QTest::newRow("no amount at all: nothing sent")
        << 1 << "https://pay.example.com/p"
        << R"("makePayment":true)" << true << QJsonValue();
    QTest::newRow("zero: nothing sent")
        << 1 << "https://pay.example.com/p"
        << R"("makePayment":true,"transAmt":"0.00")" << true << QJsonValue();
    QTest::newRow("not payable") << 1 << "https://pay.example.com/p"
                                 << R"("makePayment":false)" << false << QJsonValue();
    // Only the value 1 is seen to switch payment on in these rows; 2 counts as off, so the setting
    // cannot be read as a plain non-zero flag.
    QTest::newRow("payment off") << 2 << "https://pay.example.com/p"
                                 << R"("makePayment":true)" << false << QJsonValue();
    QTest::newRow("no page") << 1 << ""
                             << R"("makePayment":true)" << false << QJsonValue();
}

void tst_OrderHistoryScreens::paymentLink()
{
    QFETCH(int, enabled);
    QFETCH(QString, page);
    QFETCH(QString, members);
    QFETCH(bool, linkShown);
    QFETCH(QJsonValue, paid);
    m_world->setBlockField(&FullRepOrderingVO::enablePaymentOnOrdHistory, enabled);
    m_world->setBlockField(&FullRepOrderingVO::paymentProcessingURL, page);
    // The payment is refused, because this test looks at the request and not at what follows it.
    m_world->gateway.serve("/makePayment",
                           FakeGateway::Response::json(R"({"payment":{"success":false}})"));
    QVERIFY(openHistory(listOf({bean("1", members)})));
    QCOMPARE(rows().first().toMap().value("showPayment").toBool(), linkShown);
    QTRY_COMPARE(shown("paymentLink"), linkShown);
    if (!linkShown)
        return;

    QMetaObject::invokeMethod(pm(), "showPaymentScreen", Q_ARG(int, 0));

    // A default JSON value is null and marks the rows in which no request may leave: the alert
    // comes up, and no loader may stay open behind it.
    if (paid.isNull()) {
        QVERIFY(QTest::qWaitFor([] { return AlertManager::isOpen(); }, 1000));
        QCOMPARE(m_world->gateway.requestCount("/makePayment"), 0);
        QVERIFY(!LoadingManager::isOpen());
        return;
    }
    // Two requests in all: the order list and the payment.
    QVERIFY(m_world->settle(2));
    const QJsonObject sent =
        m_world->gateway.lastRequest().json().object().value("payment").toObject();
    QCOMPARE(sent.value("transAmt"), paid);
}

void tst_OrderHistoryScreens::paymentPageOpensOnlyOverHttps_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("address");
    // The token a+b/c has to be encoded, as a%2Bb%2Fc: a bare plus in a query is often read as a
    // space.
    QTest::newRow("https")
        << "https://pay.example.com/p"
        << "https://pay.example.com/p?acctNr=A77&repId=R1&token=a%2Bb%2Fc&mrktCD=UK&langCD=en";
    // An empty address means that the browser must stay closed, although the payment itself was
    // registered with success.
    QTest::newRow("http") << "http://pay.example.com/p"
                          << "";
}

void tst_OrderHistoryScreens::paymentPageOpensOnlyOverHttps()
{
    QFETCH(QString, page);
    QFETCH(QString, address);
    // A live market's own page; the demonstration opens its packaged page instead.
    m_world->config->setSetting(&AppConfigVO::serviceMode, AppConfigModel::SERVICE_MODE_LIVE);
    m_world->setBlockField(&FullRepOrderingVO::paymentProcessingURL, page);
    m_world->config->userVO().token = "a+b/c";
    m_world->gateway.serve(
        "/makePayment",
        FakeGateway::Response::json(R"({"payment":{"success":true,"transAmt":"25.00"}})"));
    QVERIFY(openHistory(listOf({bean("1", R"("makePayment":true,"transAmt":"25.00")")})));

    QMetaObject::invokeMethod(pm(), "showPaymentScreen", Q_ARG(int, 0));
    QVERIFY(m_world->settle(2));
    // The answer is handled after it has arrived, and whether a browser or an alert follows is
    // known only once the loader is gone.
    QTRY_VERIFY(!LoadingManager::isOpen());

    const bool opened = m_world->recorder->contains(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(opened, !address.isEmpty());
    if (!opened) {
        QVERIFY(AlertManager::isOpen());
        return;
    }
    const Event browser = m_world->recorder->last(InAppBrowserEvent::OPEN_BROWSER);
    QCOMPARE(browser.field(InAppBrowserEvent::TITLE).toString(), QString("[Payment]"));
    const QString url = browser.field(InAppBrowserEvent::URL).toString();
    // Start and end are checked apart, which leaves room for other parameters between them.
    QVERIFY2(url.startsWith(address), qPrintable(url));
    QVERIFY2(url.endsWith("&transAmt=25.00"), qPrintable(url));
    // This reference belongs to the demonstration's page and must not reach a live one.
    QVERIFY(!url.contains("bexaTransId"));
    QCOMPARE(browser.field(InAppBrowserEvent::SHOW_DASHBOARD).toBool(), false);
}

void tst_OrderHistoryScreens::statusOnlyPage()
{
    m_world->setBlockField(&FullRepOrderingVO::showOrderHistyDetl, 0);
    m_world->config->userVO().marketCode = "TH";
    OrderHistoryVO chosen = order("700");
    // The held order has a tracking number, yet in this market the status-only page still shows
    // order number 700. The full detail shows the tracking number instead, as the TH row of
    // detailFill_data() has it.
    chosen.ordTrkgNr = "TRK700";
    m_model->setSelectedOrderObj(chosen);
    QVERIFY(openDetail(DETAIL));
    // The answer given to openDetail() is never asked for, so the page is filled from the held
    // order alone.
    QCOMPARE(m_world->gateway.requestCount(), 0);
    QVERIFY(!LoadingManager::isOpen());
    QCOMPARE(part("orderLine")->property("text").toString(), QString("[Order ID] #700"));
    // The two spaces are right: this page leaves out the order type, which the full detail puts
    // there. The date has no time, since the held order has only a day.
    QCOMPARE(part("receivedText")->property("text").toString(),
             QString("[Bexa received your [C]3 - 2026  ordered on 02/02/2026]"));
    QVERIFY(shown("statusRow"));
    for (const char* hidden :
         {"productsRow", "unitsRow", "priceGroup", "deliveryRow", "addressBlock", "lineList",
          "separator1", "separator2", "separator3", "invoiceButton", "pickupText", "serviceText"})
        QVERIFY2(!shown(QString::fromLatin1(hidden)), hidden);
}

void tst_OrderHistoryScreens::detailFill_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("showPrice");
    QTest::addColumn<int>("showCommission");
    QTest::addColumn<QString>("orderLine");
    QTest::addColumn<QString>("received");
    QTest::addColumn<bool>("pickup");
    QTest::addColumn<bool>("thirdSeparator");
    QTest::addColumn<QString>("error");
    QByteArray noDate = DETAIL;
    noDate.replace(R"("dateRecieved":"2026-02-02T10:15:00",)", "");
    QByteArray oneCollectionDate = DETAIL;
    oneCollectionDate.replace(R"("wrhsLastColctnDt":"2026-02-20T00:00:00",)", "");
    // Renaming the member makes the lines absent while the rest of the answer stays valid.
    QByteArray noLines = DETAIL;
    noLines.replace(R"("custProdDetl")", R"("noLines")");
    QByteArray returned = DETAIL;
    returned.replace(R"("cmpgnNr":3,)",
                     R"("cmpgnNr":3,"errors":[{"errCd":"000137","errMsg":"Items returned."}],)");
    const QString full = "[Bexa received your [C]3 - 2026 REG ordered on 02/02/2026, 10:15 AM]";
    QTest::newRow("full") << "UK" << DETAIL << 1 << 1 << "[Order ID] #700" << full << true << true
                          << "";
    QTest::newRow("TH") << "TH" << DETAIL << 0 << 0 << "[Order ID] #TRK700" << full << true << true
                        << "";
    // Without the date the text also loses the campaign year and ends right after "ordered on".
    QTest::newRow("no received date")
        << "UK" << noDate << 1 << 0 << "[Order ID] #700"
        << "[Bexa received your [C]3 REG ordered on ]" << true << true << "";
    // The pickup text needs both ends of its range; with the last collection date gone it is
    // hidden.
    QTest::newRow("one collection date")
        << "UK" << oneCollectionDate << 1 << 0 << "[Order ID] #700" << full << false << true << "";
    QTest::newRow("no lines") << "UK" << noLines << 1 << 0 << "[Order ID] #700" << full << true
                              << false << "";
    // The answer is still a filled page: the error is shown along with the order's details, not in
    // place of them.
    QTest::newRow("return error") << "UK" << returned << 1 << 0 << "[Order ID] #700" << full << true
                                  << true << "Items returned.";
}

void tst_OrderHistoryScreens::detailFill()
{
    QFETCH(QString, market);
    QFETCH(QByteArray, answer);
    QFETCH(int, showPrice);
    QFETCH(int, showCommission);
    QFETCH(QString, orderLine);
    QFETCH(QString, received);
    QFETCH(bool, pickup);
    QFETCH(bool, thirdSeparator);
    QFETCH(QString, error);
    m_world->config->userVO().marketCode = market;
    m_world->setBlockField(&FullRepOrderingVO::showPriceOrderHistory, showPrice);
    m_world->setBlockField(&FullRepOrderingVO::showCommissionOrderHistory, showCommission);
    m_model->setSelectedOrderObj(order("700"));
    QVERIFY(openDetail(answer));
    QVERIFY(!LoadingManager::isOpen());

    QCOMPARE(part("orderLine")->property("text").toString(), orderLine);
    QCOMPARE(part("receivedText")->property("text").toString(), received);
    // The status comes from the held order, as the detail answer has none.
    QCOMPARE(page().value("statusValue").toString(), QString("Shipped"));
    QCOMPARE(shown("priceRow"), showPrice != 0);
    QCOMPARE(shown("commissionRow"), showCommission != 0);
    // The commission expected is a zero amount; the answer's discntAmnt of 4 must not turn up
    // here.
    if (showCommission)
        QCOMPARE(page().value("commissionValue").toString(), Utils::getLocaleCurrency(Money()));
    QCOMPARE(shown("pickupText"), pickup);
    QCOMPARE(shown("separator3"), thirdSeparator);
    QVERIFY(shown("separator1") && shown("separator2"));
    QCOMPARE(shown("errorLabel"), !error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(part("errorLabel")->property("text").toString(), error);
    // The third separator is there only with product lines, so its column also says whether there
    // are any.
    QCOMPARE(shown("line0"), thirdSeparator);
    // Without lines the product count must read 0 and not be empty; with them the units are 4 + 2
    // = 6.
    if (!thirdSeparator)
        QCOMPARE(page().value("productsValue").toString(), QString("0"));
    else
        QCOMPARE(page().value("unitsValue").toString(), QString("6"));
    // The unit price belongs to a line, so it needs both a line and prices switched on.
    const QQuickItem* unitPrice = part("unitPriceLabel");
    QCOMPARE(unitPrice && unitPrice->isVisible(), thirdSeparator && showPrice != 0);
}

void tst_OrderHistoryScreens::deliveryValue_data()
{
    QTest::addColumn<QString>("ordTyp");
    QTest::addColumn<int>("campaign");
    QTest::addColumn<QString>("value");
    QTest::newRow("regular order: the range, never days") << "REG" << 3 << "Feb 16 - Feb 20, 2026";
    QTest::newRow("a delivery type with days") << "EXP" << 3 << "2 [days]";
    // The detail answer has delivery dates of its own, but the row stays empty: the range is taken
    // from the order type entry.
    QTest::newRow("no matching order type") << "SUP" << 4 << "";
}

void tst_OrderHistoryScreens::deliveryValue()
{
    QFETCH(QString, ordTyp);
    QFETCH(int, campaign);
    QFETCH(QString, value);
    SettingsEdit settings(*m_world->config);
    // Each type gets an entry, but for campaign 3 only, so the SUP order of campaign 4 matches
    // none of them.
    for (const QString& type : {QString("REG"), QString("EXP"), QString("SUP")}) {
        OrderTypeVO entry;
        entry.ordTyp = type;
        entry.cmpgnNr = 3;
        entry.cmpgnYrNr = 2026;
        entry.dlvryFromDt = QDateTime(QDate(2026, 2, 16), QTime(0, 0));
        entry.dlvryToDt = QDateTime(QDate(2026, 2, 20), QTime(0, 0));
        settings->orderTypeList.append(entry);
    }
    DeliveryTypeVO regular;
    regular.deliveryType = "REG";
    // Must not show: a regular order has the date range even when days are set for its type.
    regular.deliveryDays = "5";
    DeliveryTypeVO express;
    express.deliveryType = "EXP";
    express.deliveryDays = "3";
    DeliveryTypeVO expressLater = express;
    expressLater.deliveryDays = "2";
    DeliveryTypeVO expressEmpty = express;
    expressEmpty.deliveryDays = "";
    // Express has 3, then 2, then an empty text, and 2 is expected: the first entry does not win,
    // and the empty one does not wipe out what came before it.
    settings->deliveryTypeList = {regular, express, expressLater, expressEmpty};
    // The edits count from here, so this comes after the last list is filled and before the screen
    // opens.
    settings.apply();
    OrderHistoryVO chosen = order("700", ordTyp);
    chosen.ordCmpgnNr = campaign;
    m_model->setSelectedOrderObj(chosen);
    QVERIFY(openDetail(DETAIL));
    QVERIFY(shown("deliveryRow"));
    QCOMPARE(page().value("deliveryValue").toString(), value);
}

void tst_OrderHistoryScreens::invoiceButton_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<bool>("withLink");
    QTest::addColumn<bool>("button");
    QTest::newRow("on, link") << 1 << true << true;
    QTest::newRow("on, no link") << 1 << false << false;
    QTest::newRow("off, link") << 0 << true << false;
}

void tst_OrderHistoryScreens::invoiceButton()
{
    QFETCH(int, enabled);
    QFETCH(bool, withLink);
    QFETCH(bool, button);
    m_world->setBlockField(&FullRepOrderingVO::enableViewInvoicePDF, enabled);
    QByteArray answer = DETAIL;
    // The member stays with an empty address, which has to count as no link.
    if (!withLink)
        answer.replace("https://invoices.example.com/700.pdf", "");
    m_model->setSelectedOrderObj(order("700"));
    QVERIFY(openDetail(answer));
    // An appearing button can be waited for, a missing one cannot. The window is therefore settled
    // before the comparison, so that "not shown" does not just mean "not yet".
    if (button)
        QTRY_VERIFY(shown("invoiceButton"));
    QVERIFY(waitUntilSettled(m_view.get()));
    QCOMPARE(shown("invoiceButton"), button);
}

void tst_OrderHistoryScreens::invoiceOpening_data()
{
    QTest::addColumn<QString>("osText");
    QTest::addColumn<int>("systemBrowser");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("inApp");
    QTest::newRow("Android, handled by the system")
        << "Linux 6.1" << 1 << "https://invoices.example.com/700.pdf" << false;
    QTest::newRow("Android, in the app")
        << "Linux 6.1" << 0 << "https://invoices.example.com/700.pdf" << true;
    // The switch for the system browser is on here as well and must have no effect on this system.
    QTest::newRow("iOS, always in the app")
        << "iPhone OS 17" << 1 << "https://invoices.example.com/700.pdf" << true;
    // An address that is not for the web is not opened in the app.
    QTest::newRow("not a web address") << "iPhone OS 17" << 0 << "file:///etc/passwd" << false;
}

void tst_OrderHistoryScreens::invoiceOpening()
{
    QFETCH(QString, osText);
    QFETCH(int, systemBrowser);
    QFETCH(QString, link);
    QFETCH(bool, inApp);
    // Set before the screen opens; cleanup() takes it away again.
    Settings::setOverride("osText", osText);
    m_world->setBlockField(&FullRepOrderingVO::enableViewInvoicePDF, 1);
    m_world->setBlockField(&FullRepOrderingVO::enableInvPDFHandlingAndroid, systemBrowser);
    QByteArray answer = DETAIL;
    answer.replace("https://invoices.example.com/700.pdf", link.toUtf8());
    m_model->setSelectedOrderObj(order("700"));
    QVERIFY(openDetail(answer));

    QMetaObject::invokeMethod(pm(), "showOrderInvoice");

    // Only the in-app browser is watched: false covers an invoice handed to the system as well as
    // one not opened at all.
    QCOMPARE(m_world->recorder->contains(InAppBrowserEvent::OPEN_BROWSER), inApp);
    if (inApp) {
        const Event browser = m_world->recorder->last(InAppBrowserEvent::OPEN_BROWSER);
        QCOMPARE(browser.field(InAppBrowserEvent::URL).toString(), link);
        QCOMPARE(browser.field(InAppBrowserEvent::TITLE).toString(), QString("[View Invoice]"));
    }
}

// A push message names another order than the one held: nothing of the held one shows.
void tst_OrderHistoryScreens::openedFromAPushMessage()
{
    // This entry fits the held order's campaign and has a delivery date, so an empty delivery
    // value below shows that the held order was not used.
    OrderTypeVO regular;
    regular.ordTyp = "REG";
    regular.cmpgnNr = 3;
    regular.cmpgnYrNr = 2026;
    regular.dlvryFromDt = QDateTime(QDate(2026, 2, 16), QTime(0, 0));
    m_world->config->setSetting(&AppConfigVO::orderTypeList, {regular});
    m_model->setSelectedOrderObj(order("555"));
    QVERIFY(openDetail(DETAIL, {{"ordNr", "700"}, {"isNotification", true}}));
    const QJsonObject sent =
        m_world->gateway.lastRequest().json().object().value("ordertracking").toObject();
    // The order number is taken from the data the screen was opened with, not from the held order
    // 555.
    QCOMPARE(sent.value("ordId").toString(), QString("700"));
    // "Shipped" is the status of order 555, and the answer brings none for 700, so the value has
    // to be empty.
    QCOMPARE(page().value("statusValue").toString(), QString());
    QCOMPARE(page().value("deliveryValue").toString(), QString());
    // The message's order replaces the held one in the model.
    QCOMPARE(m_model->selectedOrderObj().ordNr, QString("700"));

    // The counterpart: the held order now has the number the screen is opened with, so its status
    // may be shown.
    m_model->setSelectedOrderObj(order("700"));
    QVERIFY(openDetail(DETAIL, {{"ordNr", "700"}}));
    QCOMPARE(page().value("statusValue").toString(), QString("Shipped"));
}

void tst_OrderHistoryScreens::backSetsTheBackwardFlag()
{
    // Puts the detail on top of the history view from init(), so that going back has somewhere to
    // go.
    m_navigator.pushView("OrderHistoryDetailView");
    m_model->setSelectedOrderObj(order("700"));
    QVERIFY(openDetail(DETAIL));
    QMetaObject::invokeMethod(pm(), "showOrderHistory");
    // The flag that makes the next opening of the history show its kept list, as
    // backFromTheDetailShowsTheKeptListOnce() checks.
    QVERIFY(m_world->config->isBackwardNavigation);
    QCOMPARE(m_navigator.activeViewClass(), QString("OrderHistoryView"));
}

void tst_OrderHistoryScreens::screenshots_data()
{
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<int>("showDetail");
    QTest::addColumn<QString>("name");
    for (const bool rtl : {false, true}) {
        // The market only names the row and the picture; the layout direction comes from `rtl`,
        // and the user's market is left as it is.
        const QString market = rtl ? "AE" : "UK";
        QTest::newRow(qPrintable(market + " history"))
            << "OrderHistoryView" << rtl << 1 << "OrderHistoryView_" + market + ".png";
        QTest::newRow(qPrintable(market + " detail"))
            << "OrderHistoryDetailView" << rtl << 1 << "OrderHistoryDetailView_" + market + ".png";
        QTest::newRow(qPrintable(market + " status only"))
            << "OrderHistoryDetailView" << rtl << 0
            << "OrderHistoryDetailView_" + market + "_status.png";
    }
}

// Saves each picture without comparing it with a stored one, so the test fails only when a screen
// does not open, a part is missing or the picture cannot be taken or saved.
void tst_OrderHistoryScreens::screenshots()
{
    QFETCH(QString, viewClass);
    QFETCH(bool, rtl);
    QFETCH(int, showDetail);
    QFETCH(QString, name);
    AppConstants::setIS_RTL(rtl);
    m_world->setBlockField(&FullRepOrderingVO::showOrderHistyDetl, showDetail);
    m_world->setBlockField(&FullRepOrderingVO::enableViewInvoicePDF, 1);
    m_world->setBlockField(&FullRepOrderingVO::showCommissionOrderHistory, 1);
    m_world->config->userVO().repDummyCustomer = QVariantMap{{"displayName", "Jane Porter"}};
    if (viewClass == "OrderHistoryView") {
        QVERIFY(openHistory(listOf(
            {bean(
                 "700100",
                 R"("ordTyp":"REG","ordValue":58.4,"shpngStusCdTxt":"Closed","ordMgmtIpDt":"2026-02-02T10:15:00","ordStusDt":"2026-02-03")"),
             bean(
                 "700090",
                 R"("ordTyp":"REG","ordValue":120.5,"makePayment":true,"transAmt":"25.00","shpngStusCdTxt":"Shipped","ordMgmtIpDt":"2026-01-20T14:40:00","ordStusDt":"2026-01-24")"),
             bean(
                 "700075",
                 R"("ordTyp":"SUP","ordValue":36.95,"makePayment":true,"shpngStusCdTxt":"Delivered","ordMgmtIpDt":"2026-01-05T11:05:00","ordStusDt":"2026-01-09")")})));
        // Waits for the third and last row, so that the picture does not show a half-filled list.
        QTRY_VERIFY(part("orderRow2"));
    } else {
        OrderHistoryVO chosen = order("700");
        chosen.shpngStusCdTxt = "Shipped";
        m_model->setSelectedOrderObj(chosen);
        QVERIFY(openDetail(DETAIL));
        // The status-only page has no invoice button, so waiting for it there would always fail.
        if (showDetail)
            QTRY_VERIFY(shown("invoiceButton"));
    }
    const QImage shot = grabSettled(m_view.get());
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(screenshotPath(name)));
}

QTEST_MAIN(tst_OrderHistoryScreens)
#include "tst_OrderHistoryScreens.moc"
