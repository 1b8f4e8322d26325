/*
 * Takes a deal purchase from the entered quantity to the confirmation screen, against a fake
 * gateway. The path is countRows or countBox for the button, add or addSingle to build the
 * purchase, confirm to accept it and submitDeals to send it; the answer comes back as events that
 * the recorder collects. Each test calls open() first, which builds the harness and the model.
 * Much of the checking concerns when a second purchase is allowed: not while an answer is pending
 * or its outcome is unknown, and again once that is settled.
 */
#include "addons/DealsHarness.h"
#include "addons/events/DealsEvents.h"
#include "addons/events/DealsModelEvent.h"
#include "addons/model/presentation/DealsDetailPM.h"
#include "core/events/AppDataEvent.h"
#include "core/events/AppErrorEvent.h"
#include "core/managers/AlertManager.h"
#include "core/managers/AlertPopup.h"
#include "core/managers/LoadingManager.h"

namespace {
// Variant ids count up from 10 in the order of the attributes, so {"Red", "Rose"} gives Red 10 and
// Rose 11. The canned answers below refer to these ids.
DealsVO dealWith(const QStringList& attributes)
{
    DealsVO deal;
    deal.batchId = 2;
    deal.dealId = 123;
    deal.productName = "Name";
    deal.savings = 20;
    deal.dealPrice = Money::fromDecimalText(u"3.35");
    int id = 10;
    for (const QString& attribute : attributes) {
        DealsVariantsVO variant;
        variant.variantId = id;
        variant.dealId = 123;
        variant.batchId = 2;
        // The increment happens after the value is used, so the line number matches the variant id
        // set above: 10 and "L10".
        variant.lineNr = "L" + QString::number(id++);
        variant.attributeValue = attribute;
        deal.variants.append(variant);
    }
    return deal;
}

// variantIndex is the position in the deal's variant list, not the variant id; -1 stands for no
// variant.
QVariantMap row(int variantIndex, int quantity)
{
    return {{"variantIndex", variantIndex}, {"quantity", quantity}};
}

// Accepts 2 pieces of variant 10, which is what add({row(0, 2)}) sends for the first variant of
// dealWith().
const QByteArray ACCEPTED =
    R"({"submitDealsResp":{"success":true,"orderResults":[{"orderStatus":"SUCCESS","qty":2,"variantId":10}]}})";
} // namespace

class tst_DealsDetailPM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void addButtonFollowsTheRows_data();
    void addButtonFollowsTheRows();
    void singleBoxEnablesFromOne_data();
    void singleBoxEnablesFromOne();
    void analyticsTexts();
    void confirmSendsOncePerShowing();
    void offlineConfirmAlertsAndSendsNothing();
    void outcomes_data();
    void outcomes();
    void unknownOutcomeReloadsBeforeTheNextPurchase_data();
    void unknownOutcomeReloadsBeforeTheNextPurchase();
    void refusedRenewalLeavesThePurchaseOpen();
    void confirmationSummaryOfTheSentLines();

private:
    void open(const DealsVO& deal, bool online = true);

    std::unique_ptr<DealsHarness> m_world;
    std::unique_ptr<QObject> m_owner;
    DealsDetailPM* m_pm = nullptr;
};

void tst_DealsDetailPM::cleanup()
{
    // The pointer is still null when the harness did not start. The model is destroyed first,
    // while its owner and the harness it works with still exist.
    if (m_pm)
        m_pm->destroy();
    m_pm = nullptr;
    m_owner.reset();
    // Alert and busy loader are reached through static calls and do not go away with the harness.
    // One left open would distort the isOpen() checks of the next test.
    AlertManager::closeAlert();
    LoadingManager::hideBusyLoader();
    m_world.reset();
}

void tst_DealsDetailPM::open(const DealsVO& deal, bool online)
{
    m_world = std::make_unique<DealsHarness>();
    // The fraction is deliberate: prodLimit() must give 100, cut down and not rounded up to 101.
    // The value is set before start().
    m_world->limits->dealsLimit = 100.7;
    QVERIFY(m_world->start(online));
    m_owner = std::make_unique<QObject>();
    m_pm = m_world->context->create<DealsDetailPM>(m_owner.get());
    QVERIFY(m_pm);
    // These values are put in place before the deal arrives; saveText later appears in the page
    // load text.
    m_pm->setProperty("requiredQuantity", 1);
    m_pm->setProperty("saveText", "SAVE");
    m_pm->setDeal(QVariant::fromValue(deal));
}

void tst_DealsDetailPM::addButtonFollowsTheRows_data()
{
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<QVariantList>("rows");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("enabled");
    // A quantity above the limit of 100 is neither clipped nor refused: all 150 count and the
    // button is enabled.
    QTest::newRow("150 against 100 counts")
        << QStringList{"Red"} << QVariantList{row(0, 150)} << 150 << true;
    QTest::newRow("all at 0") << QStringList{"Red", "Rose"} << QVariantList{row(0, 0), row(1, 0)}
                              << 0 << false;
    // Rows naming the same variant add up, 1 + 2 = 3, and the later one does not replace the
    // earlier.
    QTest::newRow("same variant twice")
        << QStringList{"Red", "Rose"} << QVariantList{row(0, 1), row(0, 2)} << 3 << true;
    // A row without a variant contributes nothing, so its quantity of 5 leaves the total at 0.
    QTest::newRow("empty variant list") << QStringList() << QVariantList{row(-1, 5)} << 0 << false;
}

void tst_DealsDetailPM::addButtonFollowsTheRows()
{
    QFETCH(QStringList, attributes);
    QFETCH(QVariantList, rows);
    QFETCH(int, total);
    QFETCH(bool, enabled);
    open(dealWith(attributes));
    QCOMPARE(m_pm->prodLimit(), 100);
    QCOMPARE(m_pm->variantLabels(), attributes);
    m_pm->countRows(rows);
    QCOMPARE(m_pm->totalQuantity(), total);
    QCOMPARE(m_pm->addEnabled(), enabled);
    // add() applies the same condition as the button, so calling it with nothing to buy returns
    // false and the checks on the purchase below are skipped.
    QCOMPARE(m_pm->add(rows), enabled);
    if (!enabled)
        return;
    QCOMPARE(m_pm->overlayQuantity(), QString::number(total));
    // The price is multiplied as Money, for example 3.35 * 3 = 10.05 for the row with the repeated
    // variant.
    QCOMPARE(m_pm->purchase().totalPrice(), Money::fromDecimalText(u"3.35") * total);
}

void tst_DealsDetailPM::singleBoxEnablesFromOne_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("above the limit") << "150" << true;
}

void tst_DealsDetailPM::singleBoxEnablesFromOne()
{
    QFETCH(QString, box);
    QFETCH(bool, enabled);
    // One variant with an empty attribute value is the case where a single quantity box takes the
    // place of rows.
    open(dealWith({""}));
    QVERIFY(!m_pm->addEnabled());
    m_pm->countBox(box);
    QCOMPARE(m_pm->addEnabled(), enabled);
    QCOMPARE(m_pm->addSingle(), enabled);
    // The typed quantity reaches the product line unchanged, 150 included.
    if (enabled)
        QCOMPARE(m_pm->purchase().products().first().toMap().value("qty").toString(), box);
}

void tst_DealsDetailPM::analyticsTexts()
{
    open(dealWith({""}));
    // The flag decides whether the savings part is included: false gives "SAVE 20% :Name:123",
    // true leaves just name and deal id.
    QCOMPARE(m_pm->pageLoadData(false).value("dealOfferDetails").toString(),
             QString("SAVE 20% :Name:123"));
    QCOMPARE(m_pm->pageLoadData(true).value("dealOfferDetails").toString(), QString("Name:123"));
    m_pm->countBox("1");
    QVERIFY(m_pm->addSingle());
    QVERIFY(m_pm->confirm(false));
    const DealsHarness::Tracker::Record click = m_world->tracker->records.last();
    QCOMPARE(click.action, QString("trackClick"));
    QCOMPARE(click.view, QString("DealsDetailsView"));
    // The click has its own format: a bracketed label and no space before the colon, unlike the
    // page load text.
    QCOMPARE(click.data.value("dealOfferDetails").toString(), QString("[SAVE] 20%:Name:123"));
    QCOMPARE(click.data.value("linkName").toString(),
             QString("Deal Central:Offer Details:Purchase deals"));
}

void tst_DealsDetailPM::confirmSendsOncePerShowing()
{
    open(dealWith({"Red"}));
    m_world->gateway.serve("/submitDeals", FakeGateway::Response::json(ACCEPTED));
    QVERIFY(m_pm->add({row(0, 2)}));
    QVERIFY(m_pm->confirm(true));
    // The second confirm of the same showing is refused, and the repeated submitDeals() below must
    // not send again either. A double tap would otherwise buy twice.
    QVERIFY(!m_pm->confirm(true));
    m_pm->submitDeals();
    m_pm->submitDeals();
    // The loader is already open when submitDeals() returns, before the answer has been handled,
    // and closes with the answer.
    QVERIFY(LoadingManager::isOpen());
    QVERIFY(m_world->settle(1));
    QCOMPARE(m_world->gateway.requestCount("/submitDeals"), 1);
    QCOMPARE(m_world->recorder->count(DealsEvents::SUBMIT_DEALS_SUCCESS), 1);
    QVERIFY(!LoadingManager::isOpen());
}

void tst_DealsDetailPM::offlineConfirmAlertsAndSendsNothing()
{
    open(dealWith({"Red"}), false);
    QVERIFY(m_pm->add({row(0, 1)}));
    QVERIFY(m_pm->confirm(true));
    // The click is tracked on confirm, so it is recorded even though the purchase will not be
    // sent.
    QCOMPARE(m_world->tracker->records.size(), 1);
    m_pm->submitDeals();
    QVERIFY(AlertManager::isOpen());
    QCOMPARE(AlertManager::alertPopup()->message().trimmed(),
             m_pm->text("orders_no_connection_subtext"));
    QCOMPARE(m_world->gateway.requestCount("/submitDeals"), 0);
    // Add and Confirm work again.
    QVERIFY(m_pm->add({row(0, 1)}));
    QVERIFY(m_pm->confirm(true));
}

void tst_DealsDetailPM::outcomes_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("line results") << ACCEPTED << "submit_deals_success"
                                  << "";
    // A well-formed refusal is a known outcome: it raises its own event type with the first
    // error's message as data.
    QTest::newRow("refused with a message")
        << QByteArray(
               R"({"submitDealsResp":{"success":false,"errors":[{"errCd":"1","errMsg":"No"}]}})")
        << "submit_deals_success_fail"
        << "No";
    // Without errMsg the general error text takes its place, so the user never gets an empty
    // alert.
    QTest::newRow("refused without a message")
        << QByteArray(R"({"submitDealsResp":{"success":false,"errors":[{"errCd":"1"}]}})")
        << "submit_deals_success_fail"
        << "We're sorry. The app has encountered an unexpected error.";
}

void tst_DealsDetailPM::outcomes()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, type);
    QFETCH(QString, text);
    open(dealWith({"Red"}));
    m_world->gateway.serve("/submitDeals", FakeGateway::Response::json(answer));
    QVERIFY(m_pm->add({row(0, 2)}));
    QVERIFY(m_pm->confirm(true));
    m_pm->submitDeals();
    QVERIFY(m_world->settle(1));
    const QList<Event> raised = m_world->recorder->events();
    // The recorder may hold events of other classes too, so the search takes the first one of the
    // deals class.
    const auto screen = std::find_if(raised.cbegin(), raised.cend(), [](const Event& event) {
        return event.eventClass() == DealsEvents::CLASS;
    });
    QVERIFY(screen != raised.cend());
    QCOMPARE(screen->type(), type);
    // An empty text column marks the accepted case, where the event carries a map with the totals
    // instead of a message.
    if (!text.isEmpty())
        QCOMPARE(screen->data().toString(), text);
    else
        QCOMPARE(screen->dataMap().value("totalUnits").toInt(), 2);
    QVERIFY(!LoadingManager::isOpen());
    // Accepted or refused, the outcome is known, so the next purchase is open.
    QVERIFY(m_pm->canPurchase());
}

void tst_DealsDetailPM::unknownOutcomeReloadsBeforeTheNextPurchase_data()
{
    QTest::addColumn<bool>("reloadAnswered");
    QTest::newRow("the reload answered") << true;
    QTest::newRow("the reload unreadable in its turn") << false;
}

void tst_DealsDetailPM::unknownOutcomeReloadsBeforeTheNextPurchase()
{
    QFETCH(bool, reloadAnswered);
    open(dealWith({"Red"}));
    // An unreadable answer with status 500 does not tell whether the order was placed, so buying
    // again at once could order twice.
    m_world->gateway.serve("/submitDeals", FakeGateway::Response::text("<html/>", 500));
    FakeGateway::Response reload =
        reloadAnswered ? FakeGateway::Response::json(
                             R"({"getDealsResp":{"success":true,"result":{"Deals":[]}}})")
                       : FakeGateway::Response::text("<html/>", 500);
    // The delay keeps the reload pending long enough to observe the blocked state between the
    // error event and the reload's answer.
    reload.delayMs = 300;
    m_world->gateway.serve("/getDeals", reload);
    QVERIFY(m_pm->add({row(0, 2)}));
    QVERIFY(m_pm->confirm(true));
    m_pm->submitDeals();
    QVERIFY(QTest::qWaitFor(
        [this] { return m_world->recorder->contains(AppErrorEvent::ON_RESULT_ERROR); }, 5000));
    // The error has been reported but the reload is still running, so both the query and add()
    // must refuse.
    QVERIFY(!m_pm->canPurchase());
    QVERIFY(!m_pm->add({row(0, 2)}));
    // Two requests are expected in all: the failed purchase and one reload of the deals.
    QVERIFY(m_world->settle(2));
    QCOMPARE(m_world->gateway.requestCount("/getDeals"), 1);
    QCOMPARE(m_world->gateway.requestCount("/submitDeals"), 1);
    // The block ends with the reload even when that fails as well; otherwise the user could not
    // buy until the model was rebuilt.
    QVERIFY(m_pm->canPurchase());
    QVERIFY(m_pm->add({row(0, 2)}));
    QCOMPARE(m_world->recorder->count(DealsEvents::SUBMIT_DEALS_SUCCESS), 0);
}

// The sign-in expired and could not be renewed, as the login model ends it: the waiting
// purchase dropped, then its event. Nothing was bought, so the next tap buys.
void tst_DealsDetailPM::refusedRenewalLeavesThePurchaseOpen()
{
    open(dealWith({"Red"}));
    m_world->gateway.serve(
        "/submitDeals",
        FakeGateway::Response::json(R"({"submitDealsResp":{"success":false,"code":"600"}})"));
    QVERIFY(m_pm->add({row(0, 2)}));
    QVERIFY(m_pm->confirm(true));
    m_pm->submitDeals();
    // The answer arrives asynchronously, so the check polls until the refused purchase is waiting
    // for the renewed sign-in. During that wait a new purchase is blocked.
    QTRY_COMPARE(m_world->renewer->waiting(), 1);
    QVERIFY(!m_pm->canPurchase());
    m_world->renewer->fail();
    m_world->bus.raise(AppDataEvent::LOGIN_FAILURE);
    QVERIFY(m_pm->canPurchase());

    // From here the same address answers with an accepted order, so the second attempt can
    // succeed.
    m_world->gateway.serve("/submitDeals", FakeGateway::Response::json(ACCEPTED));
    QVERIFY(m_pm->add({row(0, 2)}));
    QVERIFY(m_pm->confirm(true));
    m_pm->submitDeals();
    QVERIFY(m_world->settle(2));
    // The first, refused request and the new one make 2. A third would mean that the dropped
    // purchase had been sent after all.
    QCOMPARE(m_world->gateway.requestCount("/submitDeals"), 2);
    QTRY_COMPARE(m_world->recorder->count(DealsEvents::SUBMIT_DEALS_SUCCESS), 1);
}

void tst_DealsDetailPM::confirmationSummaryOfTheSentLines()
{
    open(dealWith({"Red", "Rose"}));
    // Three pieces are in the purchase: 2 of Red, id 10, and 1 of Rose, id 11. The result is then
    // passed in directly, without the gateway.
    QVERIFY(m_pm->add({row(0, 2), row(1, 1)}));
    m_pm->showConfirmation(QVariantMap{
        {"totalProducts", 1u},
        {"totalUnits", 2},
        {"failArray",
         QVariantList{QVariantMap{{"variantId", 11}, {"orderStatus", "SOLD OUT"}, {"qty", 1}}}}});
    const QVariantMap summary =
        m_world->recorder->last(DealsEvents::SHOW_CONFIRMATION_SCREEN).dataMap();
    // Only the 2 ordered pieces are charged: 2 * 3.35 = 6.70, which toText() writes without the
    // trailing zero.
    QCOMPARE(summary.value("totalPrice").value<Money>().toText(), QString("6.7"));
    // The failed entry names its variant by id alone; the attribute value is looked up through id
    // 11 among the deal's variants.
    QCOMPARE(summary.value("selectedVariants").toList().first().toMap().value("attributeValue"),
             QVariant("Rose"));
    QCOMPARE(summary.value("batchId").toInt(), 2);
}

QTEST_MAIN(tst_DealsDetailPM)
#include "tst_DealsDetailPM.moc"
