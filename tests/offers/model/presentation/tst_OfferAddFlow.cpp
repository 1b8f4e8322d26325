/*
 * Takes OfferAddFlow from typed quantities to the closing of its pop-over, with the requests
 * answered by a fake gateway. A test builds the flow with flow(), types quantities into its
 * entries and taps add. In checkout mode the lines then go straight to the order type given in
 * configure(); from the main menu the confirmation overlay comes first, and overlayConfirmed()
 * carries on. Limit and new-order questions appear as alerts, which the tests answer by pressing
 * the pop-up's buttons. The end is read from the finished signal, whose flag tells whether the
 * notification band is shown. Settings, order types and limits have to be changed before flow() is
 * called.
 */
#include "addons/events/DemoItemsViewEvents.h"
#include "core/config/Settings.h"
#include "core/constants/AppConstants.h"
#include "core/context/BeanEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/service/BaseService.h"
#include "offers/events/OfferEvents.h"
#include "offers/model/presentation/OfferAddFlow.h"
#include "offers/model/presentation/OfferDetailEntry.h"
#include "offers/model/presentation/OffersPresentationModel.h"
#include "offers/OfferAddFixture.h"
#include "offers/ui/comp/OfferOverlayState.h"
#include "order/model/events/RepPendingOrderModelEvent.h"
#include "shell/events/OffersModelEvent.h"

#include <QSignalSpy>

#include <memory>

using Response = FakeGateway::Response;
// Lets a Response be a column of the results table, as QTest stores its test data by meta type.
Q_DECLARE_METATYPE(FakeGateway::Response)

class tst_OfferAddFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void buySetEntriesAreSharedAndOthersLeftOut();
    void quantityChangeMatchesByNumber_data();
    void quantityChangeMatchesByNumber();
    void keypadCloseSetsZero_data();
    void keypadCloseSetsZero();
    void addEnabledRule_data();
    void addEnabledRule();
    void limitLookup_data();
    void limitLookup();
    void checkoutSendsWithItsOrderType_data();
    void checkoutSendsWithItsOrderType();
    void menuModeCustomer_data();
    void menuModeCustomer();
    void menuSoftLimitAsksOnceThenNewOrder_data();
    void menuSoftLimitAsksOnceThenNewOrder();
    void withoutOrderTypeNothingIsSent();
    void clickRecordsTheLinesSent();
    void results_data();
    void results();
    void expiredTokenWaitsForTheResend();
    void mergeAlreadyRunningClosesWithoutNotification();
    void foreignOfferListClosesAndTeardownReleasesOnce();

private:
    void startFixture();
    // Replaces m_flow, m_pm, m_overlay and m_finished, so a test calls it once and then works
    // through those members.
    OfferAddFlow* flow(bool fromMenu, const QVariantList& items, bool buySet,
                       const QString& section = "1", const QString& prodType = "REG");
    // The index counts in allEntries(), where a buy set's get entry sits between the two buy
    // entries: 0 and 2 are buy, 1 is get.
    void type(int index, const QString& quantity);
    int merges() const { return m_fixture.merges(); }
    QJsonArray sentLines() const { return m_fixture.sentLines(); }
    void setPromotionsForCustomers(int on);

    OfferAddFixture m_fixture;
    OffersFixture* f = nullptr;
    FakeTracker* m_tracker = nullptr;
    // Owner handed to the objects that flow() creates. The raw pointers below are valid only until
    // it is reset.
    std::unique_ptr<QObject> m_owner;
    OfferAddFlow* m_flow = nullptr;
    OffersPresentationModel* m_pm = nullptr;
    OfferOverlayState* m_overlay = nullptr;
    std::unique_ptr<QSignalSpy> m_finished;
};

void tst_OfferAddFlow::init()
{
    startFixture();
}

void tst_OfferAddFlow::startFixture()
{
    // A failing QVERIFY leaves just this function, with f still null. The failure is recorded
    // during init(), so QTest does not go on to run the test function.
    QVERIFY(m_fixture.start());
    f = m_fixture.f.get();
    m_tracker = m_fixture.tracker;
    m_owner = std::make_unique<QObject>();
}

void tst_OfferAddFlow::cleanup()
{
    // Tears down in reverse order: the spy before the flow it listens to, and the flow before the
    // fixture whose context created it.
    m_finished.reset();
    m_owner.reset();
    m_flow = nullptr;
    m_pm = nullptr;
    m_overlay = nullptr;
    f = nullptr;
    m_fixture.stop();
}

// As a pop-over makes it: its own presentation model, the confirmation overlay, the data.
OfferAddFlow* tst_OfferAddFlow::flow(bool fromMenu, const QVariantList& items, bool buySet,
                                     const QString& section, const QString& prodType)
{
    m_pm = f->context.create<OffersPresentationModel>(m_owner.get());
    m_overlay = new OfferOverlayState(m_owner.get());
    m_overlay->withOrderType = true;
    f->context.adopt(m_overlay);
    m_overlay->start();
    m_flow = f->context.create<OfferAddFlow>(m_owner.get());
    // The presentation model and the overlay are set before configure() and setItems(), so the
    // flow has both when its data arrives.
    m_flow->setPresentationModel(m_pm);
    m_flow->setProperty("overlay", QVariant::fromValue(m_overlay));
    m_flow->setProperty("viewPageName", "Order Summary: Offers: Product List");
    m_flow->configure({{"navigationFromMainMenu", fromMenu},
                       {"ordType", "CHK"},
                       {"prodType", prodType},
                       {"sectionId", section}});
    m_flow->setItems(items, buySet);
    // Made after the set-up, so the counts in the tests cover only what happens from the first
    // typed quantity on.
    m_finished = std::make_unique<QSignalSpy>(m_flow, &OfferAddFlow::finished);
    return m_flow;
}

void tst_OfferAddFlow::type(int index, const QString& quantity)
{
    m_flow->rowQuantityChanged(m_flow->allEntries().at(index), quantity);
}

void tst_OfferAddFlow::setPromotionsForCustomers(int on)
{
    FullRepOrderingVO block;
    block.addPromotionItemsForCustomers = on;
    f->setBlock(block);
}

// The buy list holds L1 and L4, the get list L2. Typing 3 into the second buy entry, 2 into the
// get entry and 1 into the first buy entry gives a total of 6, and the lines leave in the order of
// allEntries(), not in the order of typing: L1x1, L2x2, L4x3.
void tst_OfferAddFlow::buySetEntriesAreSharedAndOthersLeftOut()
{
    flow(false, buySetItems(), true);
    const QVariantList buy = m_flow->property("buyEntries").toList();
    const QVariantList get = m_flow->property("getEntries").toList();
    QCOMPARE(buy.size(), 2);
    QCOMPARE(get.size(), 1);
    QCOMPARE(m_flow->allEntries().size(), 3);
    for (OfferDetailEntry* entry : m_flow->allEntries())
        QCOMPARE(entry->quantity(), QString("0"));

    // Typed through the buy list, then the get list: the all-entries list sees both.
    m_flow->rowQuantityChanged(buy.at(1).value<OfferDetailEntry*>(), "3");
    m_flow->rowQuantityChanged(get.at(0).value<OfferDetailEntry*>(), "2");
    m_flow->rowQuantityChanged(buy.at(0).value<OfferDetailEntry*>(), "1");
    QCOMPARE(m_flow->totalQuantity(), 6);
    QCOMPARE(buy.at(1).value<OfferDetailEntry*>()->quantity(), QString("3"));

    m_flow->addTapped();
    QVERIFY(f->settle(0, 1));
    QStringList sent;
    for (const QJsonValue line : sentLines())
        sent << line["lineNr"].toString() + "x" + QString::number(line["qty"].toInt());
    QCOMPARE(sent, QStringList({"L1x1", "L2x2", "L4x3"}));
    QCOMPARE(f->lastEnvelope("mergeRepOrder", "order")["ordTyp"].toString(), QString("CHK"));
    // In checkout the lines are for the representative, so no customer id may go with them.
    QVERIFY(!sentLines().first().toObject().contains("custId"));
}

// The event names its entry by id, compared as a number: 12 and "012" both reach the second entry,
// giving 1 + 4 = 5. An unknown id, or data without an id, changes no quantity, but the total is
// still counted and announced.
void tst_OfferAddFlow::quantityChangeMatchesByNumber_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<int>("total");
    QTest::newRow("id as a number")
        << QVariant(QVariantMap{{"id", 12}, {"qty", "4"}}) << QStringList{"1", "4", "0"} << 5;
    QTest::newRow("id with a leading zero")
        << QVariant(QVariantMap{{"id", "012"}, {"qty", "4"}}) << QStringList{"1", "4", "0"} << 5;
    QTest::newRow("no such id") << QVariant(QVariantMap{{"id", 99}, {"qty", "4"}})
                                << QStringList{"1", "0", "0"} << 1;
    QTest::newRow("plain text of another row only recounts")
        << QVariant("7") << QStringList{"1", "0", "0"} << 1;
}

void tst_OfferAddFlow::quantityChangeMatchesByNumber()
{
    QFETCH(QVariant, data);
    QFETCH(QStringList, quantities);
    QFETCH(int, total);
    flow(true, buySetItems(), true);
    type(0, "1");
    // Drops the events caused by type(), so that the single announcement counted below belongs to
    // the dispatched event.
    f->recorder.clear();

    f->bus.dispatch(OfferEvents(OfferEvents::QUANTITY_CHANGE, data));

    QStringList seen;
    for (OfferDetailEntry* entry : m_flow->allEntries())
        seen << entry->quantity();
    QCOMPARE(seen, quantities);
    QCOMPARE(m_flow->totalQuantity(), total);
    QCOMPARE(f->recorder.count(DemoItemsViewEvents::QUANTITY_CHANGE), 1);
    QCOMPARE(f->recorder.last(DemoItemsViewEvents::QUANTITY_CHANGE).data().toInt(), total);
}

void tst_OfferAddFlow::keypadCloseSetsZero_data()
{
    QTest::addColumn<bool>("buySet");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("buy set, cleared") << true << ""
                                      << "0";
    QTest::newRow("buy set, 0") << true << "0"
                                << "0";
    QTest::newRow("product list, cleared") << false << ""
                                           << "0";
    QTest::newRow("product list, below 0") << false << "-2"
                                           << "0";
    QTest::newRow("product list, kept") << false << "3"
                                        << "3";
}

// Closing the keypad turns an empty, zero or negative quantity into "0" and announces it, while
// "3" is left alone without an event. The recorder is cleared after typing because typing is a
// change as well.
void tst_OfferAddFlow::keypadCloseSetsZero()
{
    QFETCH(bool, buySet);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    flow(false, buySet ? buySetItems() : listItems(2), buySet, "1", "REG");
    type(0, typed);
    f->recorder.clear();

    m_flow->rowKeypadClosed(m_flow->allEntries().at(0));

    QCOMPARE(m_flow->allEntries().at(0)->quantity(), after);
    // Putting "0" back is a change of its own, also over a "0".
    QCOMPARE(f->recorder.count(OfferEvents::QUANTITY_CHANGE), after == "0" ? 1 : 0);
    if (after == "0" && !buySet)
        QCOMPARE(f->recorder.last(OfferEvents::QUANTITY_CHANGE).data(), QVariant("0"));
    // The other rows stay at "0", so the add depends on this row alone.
    QCOMPARE(m_flow->addEnabled(), after != "0");
}

// A restricting limit switches the add off once it is passed, not when it is reached: with HARD,
// 10 is allowed and 11 is not, in the buy set as in the get set. OTHER has no limit row and falls
// back to the restricting 7 of DEFAULT, so 8 is too many. REG has a soft limit, and 12 leaves the
// add on because the question comes with the tap. Text that is no number does not count as a
// quantity.
void tst_OfferAddFlow::addEnabledRule_data()
{
    QTest::addColumn<bool>("buySet");
    QTest::addColumn<QString>("prodType");
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("all 0") << false << "REG" << QStringList{"0", "0"} << false;
    QTest::newRow("one above 0") << false << "REG" << QStringList{"0", "2"} << true;
    QTest::newRow("soft limit passed") << false << "REG" << QStringList{"12", "0"} << true;
    QTest::newRow("restricting, above in the buy set")
        << true << "HARD" << QStringList{"11", "0", "1"} << false;
    QTest::newRow("restricting, above in the get set")
        << true << "HARD" << QStringList{"1", "11", "0"} << false;
    QTest::newRow("restricting, at the limit")
        << true << "HARD" << QStringList{"10", "0", "0"} << true;
    QTest::newRow("restricting 7 of DEFAULT, 8")
        << false << "OTHER" << QStringList{"8", "0"} << false;
    QTest::newRow("text that is no number") << false << "REG" << QStringList{"x", "0"} << false;
}

void tst_OfferAddFlow::addEnabledRule()
{
    QFETCH(bool, buySet);
    QFETCH(QString, prodType);
    QFETCH(QStringList, quantities);
    QFETCH(bool, enabled);
    flow(false, buySet ? buySetItems() : listItems(2), buySet, "1", prodType);
    for (int i = 0; i < quantities.size(); ++i)
        type(i, quantities.at(i));
    QCOMPARE(m_flow->addEnabled(), enabled);
    // A disabled add sends nothing, whatever taps it.
    m_flow->addTapped();
    // What the tap does while the add is enabled is covered by checkoutSendsWithItsOrderType().
    if (!enabled) {
        QVERIFY(!AlertManager::isOpen());
        // No request was started: nothing is in flight to arrive later.
        QVERIFY(!BaseService::isServiceConnecting());
        QCOMPARE(merges(), 0);
    }
}

void tst_OfferAddFlow::limitLookup_data()
{
    QTest::addColumn<bool>("withDefault");
    QTest::addColumn<QString>("prodType");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("restricted");
    QTest::newRow("own row") << true << "FIVE" << 5 << false;
    QTest::newRow("no row: DEFAULT") << true << "NONE" << 7 << true;
    QTest::newRow("no row and no DEFAULT: 999") << false << "NONE" << 999 << false;
}

void tst_OfferAddFlow::limitLookup()
{
    QFETCH(bool, withDefault);
    QFETCH(QString, prodType);
    QFETCH(int, limit);
    QFETCH(bool, restricted);
    // Leaves FIVE as the sole limit row, so NONE finds neither its own row nor DEFAULT and ends at
    // 999 without restriction. This has to happen before flow(), which hands the product type to
    // the flow.
    if (!withDefault) {
        // The leading :: is needed: the local variable limit fetched above hides the function of
        // that name.
        QList<ProdTypeLimitVO> rows{::limit("FIVE", 5, 0)};
        f->local->deleteAllItems<ProdTypeLimitVO>();
        f->local->saveAllItems(rows);
    }
    flow(true, listItems(1), false, "1", prodType);
    QCOMPARE(m_flow->prodLimit(), limit);
    QCOMPARE(m_flow->restricted(), restricted);
}

// The question names the total of the rows, 12 + 3 = 15, though only the first row is above the
// limit. An empty alert text stands for "no question", and then press is not used.
void tst_OfferAddFlow::checkoutSendsWithItsOrderType_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<int>("sent");
    QTest::newRow("within the limit") << QStringList{"2", "3"} << ""
                                      << "" << 1;
    QTest::newRow("above the soft limit, confirmed")
        << QStringList{"12", "3"} << "confirm"
        << "[You added 15. If this is correct, please confirm.]" << 1;
    QTest::newRow("above the soft limit, cancelled")
        << QStringList{"12", "3"} << "cancel"
        << "[You added 15. If this is correct, please confirm.]" << 0;
}

// The order in checkout is the one sent to, for the representative: the overlay is never
// shown and the new-order question never asked, also above a soft limit.
void tst_OfferAddFlow::checkoutSendsWithItsOrderType()
{
    QFETCH(QStringList, quantities);
    QFETCH(QString, press);
    QFETCH(QString, alert);
    QFETCH(int, sent);
    flow(false, listItems(2), false, "1", "REG");
    QSignalSpy overlay(m_flow, &OfferAddFlow::overlayRequested);
    type(0, quantities.at(0));
    type(1, quantities.at(1));

    m_flow->addTapped();
    QCOMPARE(AlertManager::isOpen(), !alert.isEmpty());
    if (!alert.isEmpty()) {
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(), alert);
        QCOMPARE(AlertManager::alertPopup()->title(), QString("[Please Confirm]"));
        if (press == "confirm")
            AlertManager::alertPopup()->pressButton();
        else
            AlertManager::alertPopup()->pressAuxButton();
    }
    // Moves past the moment at which a new-order question would open, so the closed alert below
    // proves that none was scheduled.
    f->time.advance(OfferAddFlow::NEW_ORDER_DELAY_MS);
    QVERIFY(!AlertManager::isOpen());
    if (sent)
        QVERIFY(f->settle(0, 1));
    else
        // No request was started: nothing is in flight to arrive later.
        QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(merges(), sent);
    QCOMPARE(overlay.count(), 0);
    if (sent) {
        QCOMPARE(f->lastEnvelope("mergeRepOrder", "order")["ordTyp"].toString(), QString("CHK"));
        for (const QJsonValue line : sentLines())
            QVERIFY(!line.toObject().contains("custId"));
    }
}

// The setting decides about the customer list for a brochure offer, section "0". Section "2" shows
// the list even with the setting off.
void tst_OfferAddFlow::menuModeCustomer_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("forCustomers");
    QTest::addColumn<bool>("picker");
    QTest::addColumn<QString>("customer");
    QTest::newRow("brochure offer, setting off") << "0" << 0 << false << "";
    QTest::newRow("brochure offer, setting on") << "0" << 1 << true << "C7";
    QTest::newRow("other section, setting off") << "2" << 0 << true << "C7";
}

void tst_OfferAddFlow::menuModeCustomer()
{
    QFETCH(QString, section);
    QFETCH(int, forCustomers);
    QFETCH(bool, picker);
    QFETCH(QString, customer);
    setPromotionsForCustomers(forCustomers);
    flow(true, buySetItems(), true, section);
    QSignalSpy overlay(m_flow, &OfferAddFlow::overlayRequested);
    QCOMPARE(m_flow->showCustomerList(), picker);
    type(0, "2");

    m_flow->addTapped();
    // From the menu a tap only asks for the overlay; nothing may be sent before
    // overlayConfirmed().
    QCOMPARE(overlay.count(), 1);
    QCOMPARE(merges(), 0);
    m_flow->overlayConfirmed();

    QVERIFY(f->settle(0, 1));
    // The type comes from the overlay. The "CHK" that flow() passes to configure() has no effect
    // from the menu.
    QCOMPARE(f->lastEnvelope("mergeRepOrder", "order")["ordTyp"].toString(), QString("REG"));
    // A missing custId also reads as an empty string here, so the row without a customer accepts a
    // line that leaves the field out.
    QCOMPARE(sentLines().first()["custId"].toString(), customer);
}

// Index 0 selects REG, which has a pending order, so the lines go there after the limit question.
// Index 1 selects SPC, which has none: a second question follows, and only its Yes button sends,
// which creates an SPC order.
void tst_OfferAddFlow::menuSoftLimitAsksOnceThenNewOrder_data()
{
    QTest::addColumn<int>("orderTypeIndex");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("sent");
    QTest::newRow("order of that type exists") << 0 << "" << 1;
    QTest::newRow("no order of that type, Yes") << 1 << "yes" << 1;
    QTest::newRow("no order of that type, Cancel") << 1 << "cancel" << 0;
}

void tst_OfferAddFlow::menuSoftLimitAsksOnceThenNewOrder()
{
    QFETCH(int, orderTypeIndex);
    QFETCH(QString, answer);
    QFETCH(int, sent);
    // Set before flow(), because the overlay started there supplies the order type.
    f->config->userVO().defaultOrdTypeIndex = orderTypeIndex;
    flow(true, listItems(2), false, "1", "FIVE");
    type(0, "6");
    type(1, "3");

    m_flow->addTapped();
    QVERIFY(!AlertManager::isOpen());
    // The limit question waits for the overlay: 6 + 3 = 9, with 6 above FIVE's soft limit of 5.
    m_flow->overlayConfirmed();
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             QString("[You added 9. If this is correct, please confirm.]"));
    AlertManager::alertPopup()->pressButton();

    if (!answer.isEmpty()) {
        QVERIFY(!AlertManager::isOpen());
        // Checks the delay on both sides: still closed one millisecond before it ends, open once
        // the last millisecond has passed.
        f->time.advance(OfferAddFlow::NEW_ORDER_DELAY_MS - 1);
        QVERIFY(!AlertManager::isOpen());
        f->time.advance(1);
        QVERIFY(AlertManager::isOpen());
        QCOMPARE(AlertManager::alertPopup()->title(), QString("[Are you sure?]"));
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
                 QString("[Are you sure you want to create a new order?]"));
        if (answer == "yes")
            AlertManager::alertPopup()->pressButton();
        else
            AlertManager::alertPopup()->pressAuxButton();
    }
    if (sent)
        QVERIFY(f->settle(0, 1));
    else
        // No request was started: nothing is in flight to arrive later.
        QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(merges(), sent);
    if (sent)
        QCOMPARE(f->lastEnvelope("mergeRepOrder", "order")["ordTyp"].toString(),
                 orderTypeIndex == 0 ? QString("REG") : QString("SPC"));
}

// With no order type configured, confirming the overlay leads nowhere, whether the quantity is
// within the limit (2) or above it (8 of 5). Even the limit question is not asked. The pop-over
// stays open and the add stays enabled.
void tst_OfferAddFlow::withoutOrderTypeNothingIsSent()
{
    AppConfigVO settings = *f->config->settings();
    settings.orderTypeList.clear();
    f->config->setSettings(settings);
    flow(true, listItems(2), false, "1", "FIVE");
    type(0, "2");
    m_flow->addTapped();
    m_flow->overlayConfirmed();
    type(0, "8");
    m_flow->overlayConfirmed();
    QVERIFY(!AlertManager::isOpen());
    // No request was started: nothing is in flight to arrive later.
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(merges(), 0);
    QCOMPARE(m_finished->count(), 0);
    QVERIFY(m_flow->addEnabled());
}

// The second row stays at "0" and is missing from the tracked products as it is from the order:
// ";P1,;P3". One tap makes one tracker call, however many lines are sent.
void tst_OfferAddFlow::clickRecordsTheLinesSent()
{
    flow(false, listItems(3), false);
    type(0, "1");
    type(2, "4");
    m_flow->addTapped();
    QVERIFY(f->settle(0, 1));
    QCOMPARE(m_tracker->calls.size(), 1);
    const FakeTracker::Call& call = m_tracker->calls.first();
    QCOMPARE(call.section, QString("Orders"));
    QCOMPARE(call.view, QString("OffersView"));
    QCOMPARE(call.action, QString("trackClick"));
    QCOMPARE(call.data, QVariantMap({{"viewPageName", "Order Summary: Offers: Product List"},
                                     {"products", ";P1,;P3"},
                                     {"nameofTypeAdded", "Offers"},
                                     {"linkName", "OrderSummary:ContinueCheckout:Offers:Added"}}));
}

void tst_OfferAddFlow::results_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<Response>("merge");
    QTest::addColumn<Response>("reload");
    QTest::addColumn<bool>("offlineBeforeAnswer");
    QTest::addColumn<int>("reloads");
    // -1: stays open; 0: closes without the band; 1: closes with it.
    QTest::addColumn<int>("closed");
    // Whether the add is enabled at the end. In the rows where it is, the test taps again and
    // expects a second merge.
    QTest::addColumn<bool>("addAfter");

    Response hang;
    hang.hang = true;
    const Response merged = Response::json(MERGED);
    const Response pending = Response::json(PENDING);
    const Response page = Response::text("<html>Server error</html>", 500, "text/html");
    QTest::newRow("menu: success reloads, then closes with the band")
        << true << merged << pending << false << 1 << 1 << false;
    // Without a connection the list of pending orders is not asked for, and the pop-over does not
    // wait for it.
    QTest::newRow("menu: success while offline closes at once with the band")
        << true << merged << pending << true << 0 << 1 << false;
    QTest::newRow("checkout: success closes without a reload")
        << false << merged << pending << false << 0 << 1 << false;
    QTest::newRow("refused: closes without the band")
        << true << Response::json(REFUSED) << pending << false << 0 << 0 << false;
    QTest::newRow("transport failure of the merge: add again")
        << true << page << pending << false << 0 << -1 << true;
    QTest::newRow("merge hangs: add again after the time-out")
        << false << hang << pending << false << 0 << -1 << true;
    // The merge has already succeeded, so the items are in the order. Enabling the add again would
    // let a second tap add them twice.
    QTest::newRow("reload fails after success: add stays off")
        << true << merged << page << false << 1 << -1 << false;
}

void tst_OfferAddFlow::results()
{
    QFETCH(bool, fromMenu);
    QFETCH(Response, merge);
    QFETCH(Response, reload);
    QFETCH(bool, offlineBeforeAnswer);
    QFETCH(int, reloads);
    QFETCH(int, closed);
    QFETCH(bool, addAfter);
    Settings::setOverride("httpIdleTimeoutMs", 300);
    // Holds the answer back long enough for the connection to go offline between the request and
    // its answer.
    if (offlineBeforeAnswer)
        merge.delayMs = 300;
    f->gateway.serve("/mergeRepOrder", merge);
    f->gateway.serve("/getRepPendingOrders", reload);
    flow(fromMenu, listItems(2), false);
    type(0, "2");
    m_flow->addTapped();
    if (fromMenu)
        m_flow->overlayConfirmed();
    QVERIFY(LoadingManager::isOpen());
    // The merge must have reached the gateway before the connection is cut, otherwise the test
    // would check an add that starts offline.
    QVERIFY(f->gateway.waitForRequests(1));
    if (offlineBeforeAnswer)
        QVERIFY(m_fixture.setOnline(false));
    // Moves the fixture's clock by the idle time-out set above, so that the hanging merge is given
    // up.
    if (merge.hang)
        f->time.advance(300);
    QTRY_VERIFY(!BaseService::isServiceConnecting());
    if (reloads)
        QVERIFY(f->settle(1, reloads));
    f->time.advance(0);

    QCOMPARE(f->gateway.requestCount("/getRepPendingOrders"), reloads);
    QCOMPARE(m_finished->count(), closed < 0 ? 0 : 1);
    // The presentation model is torn down when the pop-over closes, but the object still exists
    // until m_owner is reset, so it can be asked here.
    if (closed >= 0) {
        QCOMPARE(m_finished->first().first().toBool(), closed == 1);
        QVERIFY(!LoadingManager::isOpen());
        QVERIFY(m_pm->isDestroyed());
    }
    QCOMPARE(m_flow->addEnabled(), addAfter);
    if (!addAfter)
        return;
    // The retry needs a good answer in place of the failing one, and an alert left over from the
    // failure is closed before the tap. The two merges counted at the end are the failed one and
    // this one.
    f->serve("mergeRepOrder", MERGED);
    AlertManager::closeAlert();
    m_flow->addTapped();
    if (fromMenu)
        m_flow->overlayConfirmed();
    QVERIFY(f->settle(1, 1));
    QCOMPARE(merges(), 2);
}

// An answer with code 600 is no result for the flow: it stays open while a new token is requested
// and closes with the band only after the resend succeeds.
void tst_OfferAddFlow::expiredTokenWaitsForTheResend()
{
    f->gateway.serve("/mergeRepOrder",
                     Response::json(R"({"order":{"success":false,"code":"600"}})"));
    flow(false, listItems(1), false);
    type(0, "2");
    m_flow->addTapped();
    QVERIFY(f->settle(0, 1));
    QCOMPARE(f->renewer->requests(), 1);
    QCOMPARE(m_finished->count(), 0);

    // The good answer has to be in place before the token is supplied, because supplying it
    // triggers the resend.
    f->serve("mergeRepOrder", MERGED);
    f->renewer->supply("T-NEW");
    QVERIFY(f->settle(1, 1));
    f->time.advance(0);
    QCOMPARE(m_finished->count(), 1);
    QCOMPARE(m_finished->first().first().toBool(), true);
}

void tst_OfferAddFlow::mergeAlreadyRunningClosesWithoutNotification()
{
    Response slow = Response::json(MERGED);
    slow.delayMs = 200;
    f->gateway.serve("/mergeRepOrder", slow);
    flow(false, listItems(1), false);
    OfferWishlistItemVO other;
    other.lineNr = "OTHER";
    other.quantity = 1;
    other.customerId = "0";
    other.orderType = "REG";
    // Submitted under another sender's name and held for 200 ms, so this merge is still running
    // when the flow's add is tapped. The flow's own lines are then not sent: one merge in all, and
    // finished reports false.
    f->model->submitRepOffers({other}, "someoneElse");
    type(0, "2");

    m_flow->addTapped();
    QVERIFY(f->settle(0, 1));
    f->time.advance(0);

    QCOMPARE(merges(), 1);
    QCOMPARE(m_finished->count(), 1);
    QCOMPARE(m_finished->first().first().toBool(), false);
}

// An event asking for the offer list closes the pop-over even though the flow did not raise it. A
// merge failure arriving afterwards must not raise finished a second time.
void tst_OfferAddFlow::foreignOfferListClosesAndTeardownReleasesOnce()
{
    flow(true, buySetItems(), true);
    QSignalSpy torn(m_pm, &QObject::destroyed);
    f->bus.dispatch(OfferEvents(OfferEvents::SHOW_OFFER_LIST));
    QCOMPARE(m_finished->count(), 1);
    QVERIFY(m_pm->isDestroyed());
    // Later results reach a closing pop-over no more.
    f->bus.dispatch(OffersModelEvent(OffersModelEvent::MERGE_REP_OFFERS_FAILURE));
    QCOMPARE(m_finished->count(), 1);

    m_flow->destroy();
    QVERIFY(m_flow->allEntries().isEmpty());
    // The total covers both the closing and destroy(); a release repeated in destroy() would push
    // it above two.
    QCOMPARE(f->recorder.count(BeanEvent::TEAR_DOWN_BEAN), 2);
}

QTEST_MAIN(tst_OfferAddFlow)
#include "tst_OfferAddFlow.moc"
