/*
 * Checks OfferVariationsFlow, where the user builds up rows, picks a variation in each and adds
 * them together. flow() creates the flow with its first row, addRow() appends further ones, and
 * type() reports a quantity through a row's rule object. A tap on add checks the limits first. It
 * then sends at once, asks through an alert, or requests one of two overlays, whose confirmation
 * continues the add. Three spies record the finished signal and the two overlay requests. Ordering
 * settings and order types have to be in place before flow() runs.
 */
#include "addons/events/DemoItemsViewEvents.h"
#include "core/config/Settings.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"
#include "core/service/BaseService.h"
#include "offers/events/OfferEvents.h"
#include "offers/model/presentation/OffersPresentationModel.h"
#include "offers/model/presentation/OfferVariationsFlow.h"
#include "offers/OfferAddFixture.h"
#include "offers/ui/comp/OfferOverlayState.h"
#include "offers/ui/comp/VariationsGroupRule.h"
#include "shell/events/OffersModelEvent.h"

#include <QSignalSpy>

#include <memory>

using Response = FakeGateway::Response;
// Needed for the Response column of mergeResults_data().
Q_DECLARE_METATYPE(FakeGateway::Response)

// The variations pop-over's add sequence with rows made as the pop-over makes them, the real
// offers and pending-order models behind a fake gateway, and virtual time.
class tst_OfferVariationsFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void limitOnTheTap_data();
    void limitOnTheTap();
    void rowsUpToTwentyAndRemoval();
    void linesSentPerRow();
    void whereTheLinesGo_data();
    void whereTheLinesGo();
    void newOrderPromptFromTheMenu();
    void withoutOrderTypesNothingIsSent();
    void mergeResults_data();
    void mergeResults();

private:
    // The default section "5" is not the brochure section "0" and the default type REG is not one
    // of the limits saved in init(), so tests about limits name their own type.
    OfferVariationsFlow* flow(bool fromMenu, const QString& prodType = "REG",
                              const QString& section = "5", bool demo = false);
    VariationsGroupRule* addRow();
    void type(int row, const QString& quantity);
    void setOrdering(int promotionsForCustomers, int demoForCustomers);

    OfferAddFixture m_fixture;
    OffersFixture* f = nullptr;
    std::unique_ptr<QObject> m_owner;
    OfferVariationsFlow* m_flow = nullptr;
    OffersPresentationModel* m_pm = nullptr;
    OfferOverlayState* m_overlay = nullptr;
    OfferOverlayState* m_customer = nullptr;
    // Rules in the order they were added, owned by m_owner. Removing a row from the flow does not
    // shorten this list, so after a removal its indexes no longer match those of m_flow->rows().
    QList<VariationsGroupRule*> m_rows;
    std::unique_ptr<QSignalSpy> m_finished;
    std::unique_ptr<QSignalSpy> m_overlayAsked;
    std::unique_ptr<QSignalSpy> m_customerAsked;
};

void tst_OfferVariationsFlow::init()
{
    QVERIFY(m_fixture.start());
    f = m_fixture.f.get();
    // The third value makes a limit restricting: HARD3 blocks above 3, SOFT3 only asks above 3,
    // and DEMO blocks above 2.
    QList<ProdTypeLimitVO> limits{limit("HARD3", 3, 1), limit("SOFT3", 3, 0), limit("DEMO", 2, 1)};
    f->local->saveAllItems(limits);
    m_owner = std::make_unique<QObject>();
}

void tst_OfferVariationsFlow::cleanup()
{
    // The spies and the row list go first, since they refer to objects that disappear with
    // m_owner.
    m_finished.reset();
    m_overlayAsked.reset();
    m_customerAsked.reset();
    m_rows.clear();
    m_owner.reset();
    m_flow = nullptr;
    f = nullptr;
    m_fixture.stop();
}

void tst_OfferVariationsFlow::setOrdering(int promotionsForCustomers, int demoForCustomers)
{
    // Starts from a copy of the current block, so the settings not named here keep their values.
    FullRepOrderingVO block = *f->config->settings()->fullRepOrderingBlock();
    block.addPromotionItemsForCustomers = promotionsForCustomers;
    block.addDemoItemsForCustomers = demoForCustomers;
    f->setBlock(block);
}

OfferVariationsFlow* tst_OfferVariationsFlow::flow(bool fromMenu, const QString& prodType,
                                                   const QString& section, bool demo)
{
    m_pm = f->context.create<OffersPresentationModel>(m_owner.get());
    m_overlay = new OfferOverlayState(m_owner.get());
    m_overlay->withOrderType = true;
    f->context.adopt(m_overlay);
    m_overlay->start();
    // A second overlay, without order type, for demo items: the customer is chosen there, and the
    // order stays the one in checkout.
    m_customer = new OfferOverlayState(m_owner.get());
    f->context.adopt(m_customer);
    m_customer->start();
    m_flow = f->context.create<OfferVariationsFlow>(m_owner.get());
    m_flow->setProperty("presentationModel", QVariant::fromValue(m_pm));
    m_flow->setProperty("overlay", QVariant::fromValue(m_overlay));
    m_flow->setProperty("customerOverlay", QVariant::fromValue(m_customer));
    m_flow->setProperty("requiredQuantity", 1);
    m_flow->setProperty("isDemoItem", demo);
    // Connected before configure() and the first row, so signals raised during the set-up would be
    // counted too.
    m_finished = std::make_unique<QSignalSpy>(m_flow, &OfferVariationsFlow::finished);
    m_overlayAsked = std::make_unique<QSignalSpy>(m_flow, &OfferVariationsFlow::overlayRequested);
    m_customerAsked =
        std::make_unique<QSignalSpy>(m_flow, &OfferVariationsFlow::customerOverlayRequested);
    const QVariantMap offer{
        {"offrId", "V1"}, {"offrSctnId", section}, {"offerItems", listItems(3)}};
    m_flow->configure({{"navigationFromMainMenu", fromMenu},
                       {"ordType", fromMenu ? "" : "CHK"},
                       {"prodType", prodType},
                       {"product", offer}});
    // The flow creates its row entry first, then the rule is attached under the same id. For the
    // first row that id is the empty string.
    m_flow->addFirstRow(0);
    auto* first = new VariationsGroupRule(m_owner.get());
    f->context.adopt(first);
    first->data = listItems(3);
    first->select(listItems(3).first().toMap());
    m_flow->attachRow(QString(), first);
    m_rows = {first};
    return m_flow;
}

// Returns null when the flow refuses another row, so callers wrap it in QVERIFY. Like the first
// row, a new one has P1 selected.
VariationsGroupRule* tst_OfferVariationsFlow::addRow()
{
    if (!m_flow->addRow(0))
        return nullptr;
    auto* rule = new VariationsGroupRule(m_owner.get());
    f->context.adopt(rule);
    rule->data = listItems(3);
    rule->select(listItems(3).first().toMap());
    // The flow assigns the id, so it is read back from the newest entry. The rule must carry it
    // before it is attached, and the removal test uses it to name the row.
    const QVariantMap spec = m_flow->rows().last().toMap();
    rule->identifier = spec.value("rowId").toString();
    m_flow->attachRow(rule->identifier, rule);
    m_rows.append(rule);
    return rule;
}

void tst_OfferVariationsFlow::type(int row, const QString& quantity)
{
    m_rows.at(row)->quantityTextChanged(quantity);
}

// Unlike in OfferAddFlow, a quantity above a restricting limit does not disable the add while
// typing; the tap does. With a soft limit the add stays enabled and the question names the sum of
// the rows, 2 + 5 = 7.
void tst_OfferVariationsFlow::limitOnTheTap_data()
{
    QTest::addColumn<QString>("prodType");
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<bool>("enabledAfterTap");
    QTest::addColumn<QString>("confirmation");
    QTest::newRow("restricted: 5 of 3 blocks") << "HARD3" << QStringList{"5"} << false << "";
    QTest::newRow("restricted: either row over blocks")
        << "HARD3" << QStringList{"2", "5"} << false << "";
    QTest::newRow("warning: 2 + 5 asks with the total")
        << "SOFT3" << QStringList{"2", "5"} << true
        << "[You added 7. If this is correct, please confirm.]";
}

void tst_OfferVariationsFlow::limitOnTheTap()
{
    QFETCH(QString, prodType);
    QFETCH(QStringList, quantities);
    QFETCH(bool, enabledAfterTap);
    QFETCH(QString, confirmation);
    flow(false, prodType);
    QVERIFY(!m_flow->addEnabled());
    // Starts at 1 because flow() has already made the first row.
    for (int i = 1; i < quantities.size(); ++i)
        QVERIFY(addRow());
    for (int i = 0; i < quantities.size(); ++i)
        type(i, quantities.at(i));
    // Still enabled although 5 is above the limit of 3, as the limit has not been checked yet.
    QVERIFY(m_flow->addEnabled());

    m_flow->addTapped();
    QCOMPARE(m_flow->addEnabled(), enabledAfterTap);
    QCOMPARE(AlertManager::isOpen(), !confirmation.isEmpty());
    if (!confirmation.isEmpty()) {
        QCOMPARE(AlertManager::alertPopup()->message().trimmed(), confirmation);
        // The second button declines the question, so nothing may be sent.
        AlertManager::alertPopup()->pressAuxButton();
        QVERIFY(!BaseService::isServiceConnecting());
        QCOMPARE(m_fixture.merges(), 0);
    }
    if (enabledAfterTap)
        return;
    QVERIFY(!BaseService::isServiceConnecting());
    // The next change enables it again; the next tap checks every row again.
    type(0, "2");
    QVERIFY(m_flow->addEnabled());
    m_flow->addTapped();
    // With a single row the 2 is now within the limit and the add goes through. With two rows the
    // second still holds 5, so the tap disables the add again.
    QCOMPARE(m_flow->addEnabled(), quantities.size() == 1);
}

// The first row has an empty id and cannot be removed. The rows after it are numbered from "0", so
// the twentieth has "18".
void tst_OfferVariationsFlow::rowsUpToTwentyAndRemoval()
{
    flow(false);
    QVERIFY(m_flow->moreRowsAllowed());
    QVERIFY(m_flow->rows().first().toMap().value("rowId").toString().isEmpty());
    QVERIFY(!m_flow->rows().first().toMap().value("removable").toBool());
    for (int i = 1; i < OfferVariationsFlow::MAX_ROWS; ++i)
        QVERIFY(addRow());
    QCOMPARE(m_flow->rows().size(), 20);
    QVERIFY(!m_flow->moreRowsAllowed());
    QVERIFY(!m_flow->addRow(0));
    QCOMPARE(m_flow->rows().at(1).toMap().value("rowId").toString(), QString("0"));
    QCOMPARE(m_flow->rows().at(19).toMap().value("rowId").toString(), QString("18"));

    type(0, "2");
    type(5, "4");
    f->recorder.clear();
    // The row at index 5 has id "4" and holds 4 of the 6 items, so removing it must announce the
    // remaining 2.
    m_flow->removeRow(m_rows.at(5)->identifier);
    QVERIFY(m_flow->moreRowsAllowed());
    QCOMPARE(m_flow->rows().size(), 19);
    QCOMPARE(f->recorder.last(DemoItemsViewEvents::TOTAL_QUANTITY_CHANGE).data().toInt(), 2);
    QVERIFY(m_flow->addEnabled());
    // The first row stays.
    m_flow->removeRow(QString());
    QCOMPARE(m_flow->rows().size(), 19);
    // Ids keep counting after a removal.
    QVERIFY(addRow());
    // The next row gets "19" rather than the freed "4", so an id is not used twice within one
    // flow.
    QCOMPARE(m_flow->rows().last().toMap().value("rowId").toString(), QString("19"));
}

// Three rows with the same item: the untyped one is left out, and the other two remain separate
// lines although their line number is equal.
void tst_OfferVariationsFlow::linesSentPerRow()
{
    flow(false);
    QVERIFY(addRow());
    QVERIFY(addRow());
    type(0, "2");
    type(2, "3");
    m_flow->addTapped();
    QVERIFY(f->settle(0, 1));
    const QJsonArray lines = m_fixture.sentLines();
    QCOMPARE(lines.size(), 2);
    for (const QJsonValue& line : lines)
        QCOMPARE(line.toObject().value("lineNr").toString(), QString("P1"));
    QCOMPARE(m_fixture.tracker->calls.last().data.value("products").toString(), QString(";P1,;P1"));
}

// The overlay column names the request expected from the tap: none, the confirmation with order
// type, or the customer choice for demo items. Customer "0" stands for the representative and
// means that the line is sent without custId. The demo rows type 2, which is just at the DEMO
// limit and not above it.
void tst_OfferVariationsFlow::whereTheLinesGo_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("promotionsForCustomers");
    QTest::addColumn<int>("demoForCustomers");
    QTest::addColumn<QString>("prodType");
    QTest::addColumn<QString>("overlay");
    QTest::addColumn<QString>("ordTyp");
    QTest::addColumn<QString>("customer");
    QTest::newRow("checkout: at once, own line") << false << false << "5" << 1 << 0 << "REG"
                                                 << ""
                                                 << "CHK"
                                                 << "0";
    // Inside the checkout the over-limit answer never asks for a pending order of a type.
    QTest::newRow("checkout over a warning limit") << false << false << "5" << 1 << 0 << "SOFT3"
                                                   << ""
                                                   << "CHK"
                                                   << "0";
    QTest::newRow("menu: the overlay's type and customer")
        << true << false << "5" << 1 << 0 << "REG"
        << "confirm"
        << "REG"
        << "C7";
    QTest::newRow("menu, brochure offer without customers")
        << true << false << "0" << 0 << 0 << "REG"
        << "confirm"
        << "REG"
        << "0";
    QTest::newRow("demo without customers") << false << true << "10" << 1 << 0 << ""
                                            << ""
                                            << "CHK"
                                            << "0";
    QTest::newRow("demo for customers") << false << true << "10" << 1 << 1 << ""
                                        << "customer"
                                        << "CHK"
                                        << "C7";
}

void tst_OfferVariationsFlow::whereTheLinesGo()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, demo);
    QFETCH(QString, section);
    QFETCH(int, promotionsForCustomers);
    QFETCH(int, demoForCustomers);
    QFETCH(QString, prodType);
    QFETCH(QString, overlay);
    QFETCH(QString, ordTyp);
    QFETCH(QString, customer);
    setOrdering(promotionsForCustomers, demoForCustomers);
    // The default order type has no pending order: only a lookup would ask for a new order.
    f->config->userVO().defaultOrdTypeIndex = fromMenu ? 0 : 1;
    // The selected pending order is compared before and after, with -1 for no selection: adding
    // items must not switch the order the user has selected elsewhere.
    const double selectedBefore =
        f->orders->selectedRepPendingOrderVO() ? f->orders->selectedRepPendingOrderVO()->ordId : -1;
    flow(fromMenu, prodType, section, demo);
    type(0, prodType == "SOFT3" ? "4" : "2");
    m_flow->addTapped();
    if (prodType == "SOFT3") {
        QVERIFY(AlertManager::isOpen());
        AlertManager::alertPopup()->pressButton();
        // Waits out the full delay to show that no new-order question follows in checkout,
        // although the default type has no pending order.
        f->time.advance(OfferVariationsFlow::NEW_ORDER_DELAY_MS);
        QVERIFY(!AlertManager::isOpen());
    }
    // Both requests are counted before anything is confirmed, so an overlay that was not expected
    // fails the test here.
    QCOMPARE(m_overlayAsked->count(), overlay == "confirm" ? 1 : 0);
    QCOMPARE(m_customerAsked->count(), overlay == "customer" ? 1 : 0);
    if (overlay == "confirm")
        m_flow->overlayConfirmed();
    if (overlay == "customer")
        m_flow->customerConfirmed();
    QVERIFY(f->settle(0, 1));
    const QJsonObject line = m_fixture.sentLines().first().toObject();
    QCOMPARE(m_fixture.sentOrder().value("ordTyp").toString(), ordTyp);
    // The representative's own line carries no customer.
    if (customer == "0")
        QVERIFY(!line.contains("custId"));
    else
        QCOMPARE(line.value("custId").toString(), customer);
    QCOMPARE(m_fixture.tracker->calls.last().view,
             demo ? QString("DemoItemsView") : QString("OffersView"));
    const double selectedAfter =
        f->orders->selectedRepPendingOrderVO() ? f->orders->selectedRepPendingOrderVO()->ordId : -1;
    QCOMPARE(selectedAfter, selectedBefore);
}

// The first round is within the limit: the overlay is requested, and confirming it sends nothing.
// The second types 5, above SOFT3's 3, so the limit question opens on the tap. Confirming that
// sends nothing either, and no new-order question follows, as there is no type to create an order
// for.
void tst_OfferVariationsFlow::withoutOrderTypesNothingIsSent()
{
    AppConfigVO settings = *f->config->settings();
    settings.orderTypeList.clear();
    f->config->setSettings(settings);
    flow(true, "SOFT3");
    type(0, "2");
    m_flow->addTapped();
    QCOMPARE(m_overlayAsked->count(), 1);
    m_flow->overlayConfirmed();
    type(0, "5");
    m_flow->addTapped();
    QVERIFY(AlertManager::isOpen());
    AlertManager::alertPopup()->pressButton();
    f->time.advance(OfferVariationsFlow::NEW_ORDER_DELAY_MS);
    QVERIFY(!AlertManager::isOpen());
    QVERIFY(!BaseService::isServiceConnecting());
    QCOMPARE(m_fixture.merges(), 0);
}

// Above a soft limit the tap asks the limit question and never requests the overlay. The order
// type is then the user's default, here SPC at index 1, and as no SPC order is pending, creating
// one has to be confirmed after the delay.
void tst_OfferVariationsFlow::newOrderPromptFromTheMenu()
{
    f->config->userVO().defaultOrdTypeIndex = 1;
    flow(true, "SOFT3");
    type(0, "4");
    m_flow->addTapped();
    QVERIFY(AlertManager::isOpen());
    AlertManager::alertPopup()->pressButton();
    QVERIFY(!AlertManager::isOpen());
    f->time.advance(OfferVariationsFlow::NEW_ORDER_DELAY_MS - 1);
    QVERIFY(!AlertManager::isOpen());
    f->time.advance(1);
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->title(), QString("[Are you sure?]"));
    AlertManager::alertPopup()->pressButton();
    QVERIFY(f->settle(0, 1));
    QCOMPARE(m_overlayAsked->count(), 0);
    QCOMPARE(m_fixture.sentOrder().value("ordTyp").toString(), QString("SPC"));
}

void tst_OfferVariationsFlow::mergeResults_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<Response>("merge");
    QTest::addColumn<bool>("offlineAtReload");
    // -1: stays open; 0: closes without the band; 1: closes with it.
    QTest::addColumn<int>("closed");
    QTest::newRow("checkout: closes at once") << false << Response::json(MERGED) << false << 1;
    QTest::newRow("menu: after the list answers") << true << Response::json(MERGED) << false << 1;
    QTest::newRow("menu, offline at the reload") << true << Response::json(MERGED) << true << 1;
    QTest::newRow("refused: closes without the band")
        << false << Response::json(REFUSED) << false << 0;
    QTest::newRow("transport failure: stays open")
        << false << Response::text("", 500, "text/plain") << false << -1;
}

void tst_OfferVariationsFlow::mergeResults()
{
    QFETCH(bool, fromMenu);
    QFETCH(Response, merge);
    QFETCH(bool, offlineAtReload);
    QFETCH(int, closed);
    // Delays the merge answer so that the connection is already offline when the flow decides
    // about the reload.
    if (offlineAtReload)
        merge.delayMs = 300;
    f->gateway.serve("/mergeRepOrder", merge);
    Response reload = Response::json(PENDING);
    // Keeps the reload pending for a while, so the test can act between the merge's success and
    // the answer of the list.
    reload.delayMs = 200;
    f->gateway.serve("/getRepPendingOrders", reload);
    flow(fromMenu);
    type(0, "2");
    m_flow->addTapped();
    if (fromMenu)
        m_flow->overlayConfirmed();
    QVERIFY(f->gateway.waitForRequests(1));
    if (offlineAtReload)
        QVERIFY(m_fixture.setOnline(false));
    if (fromMenu && !offlineAtReload) {
        QTRY_VERIFY(f->recorder.contains(OffersModelEvent::MERGE_REP_OFFERS_SUCCESS));
        // The items are in the order: a second tap while the list reloads merges nothing.
        QCOMPARE(m_finished->count(), 0);
        QVERIFY(!m_flow->addEnabled());
        // Confirms the overlay again as a late second tap would. The merge count of 1 at the end
        // shows that it sent nothing.
        m_flow->overlayConfirmed();
        QVERIFY(f->settle(1, 1));
        f->time.advance(0);
        // Every live presentation model relays the reload: one close.
        f->bus.raise(OfferEvents::SHOW_OFFER_LIST);
    }
    QTRY_VERIFY(!BaseService::isServiceConnecting());
    f->time.advance(0);
    QCOMPARE(m_fixture.merges(), 1);
    QCOMPARE(m_finished->count(), closed < 0 ? 0 : 1);
    if (closed >= 0)
        QCOMPARE(m_finished->first().first().toBool(), closed == 1);
    // After a transport failure the presentation model has to stay alive, because the pop-over is
    // still open and in use.
    if (closed < 0)
        QVERIFY(!m_pm->isDestroyed());
}

QTEST_MAIN(tst_OfferVariationsFlow)
#include "tst_OfferVariationsFlow.moc"
