/*
 * Checks how the summary of a deals order turns into the texts of its confirmation: refused lines,
 * totals, page name, price, heading and message. Every test row gets a fresh harness from init(),
 * and rule() creates the object under test from that harness's context. The summary must be set
 * before the texts are read, since they derive from it.
 */
#include "addons/DealsHarness.h"
#include "addons/model/presentation/DealsConfirmationRule.h"
#include "shell/managers/GlobalViewManager.h"

namespace {
// A line that was not ordered. Its status text decides whether it is listed as sold out or as a
// quantity line.
QVariantMap refused(const QString& attribute, const QString& status)
{
    return {{"attributeValue", attribute}, {"orderStatus", status}};
}

// The price comes in as decimal text and is stored as Money, so a case such as 2.005 reaches the
// rule unrounded.
QVariantMap summary(uint products, int units, const QString& price, const QVariantList& lines,
                    int batchId = 1)
{
    return {{"totalProducts", products},
            {"totalUnits", units},
            {"totalPrice", QVariant::fromValue(Money::fromDecimalText(price))},
            {"selectedVariants", lines},
            {"productName", "Lip Kit"},
            {"dealId", 5101},
            {"batchId", batchId}};
}
} // namespace

class tst_DealsConfirmationRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void outcomes_data();
    void outcomes();
    void dateAndTimeTexts_data();
    void dateAndTimeTexts();

private:
    DealsConfirmationRule* rule();

    // Members are destroyed in reverse order, so keeping the harness first lets it outlive the
    // owner, the same order cleanup() uses.
    std::unique_ptr<DealsHarness> m_world;
    std::unique_ptr<QObject> m_owner;
};

void tst_DealsConfirmationRule::init()
{
    m_world = std::make_unique<DealsHarness>();
    QVERIFY(m_world->start(false));
    m_owner = std::make_unique<QObject>();
}

void tst_DealsConfirmationRule::cleanup()
{
    // The owner was handed to create() for the rule, so it goes before the harness whose context
    // made the rule.
    m_owner.reset();
    m_world.reset();
}

DealsConfirmationRule* tst_DealsConfirmationRule::rule()
{
    return m_world->context->create<DealsConfirmationRule>(m_owner.get());
}

void tst_DealsConfirmationRule::outcomes_data()
{
    QTest::addColumn<QVariantMap>("data");
    QTest::addColumn<bool>("totals");
    QTest::addColumn<QStringList>("soldOut");
    QTest::addColumn<QStringList>("quantity");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("viewPrice");
    QTest::newRow("all ordered") << summary(2, 3, "29.97", {}) << true << QStringList()
                                 << QStringList() << "Deal Central:Confirmation"
                                 << "29.97";
    // A single refused line is enough to switch the page name, although 2 units were ordered and
    // the totals still show.
    QTest::newRow("one sold out") << summary(1, 2, "19.98", {refused("Coral", "SOLD OUT")}) << true
                                  << QStringList{"Lip Kit [in] Coral"} << QStringList()
                                  << "Deal Central:confirmation sold out"
                                  << "19.98";
    // With nothing ordered the totals are hidden. The two refusals split by status: SOLD OUT goes
    // to one list, LIMIT to the other, and a price of 0 is still written with two decimals.
    QTest::newRow("all refused")
        << summary(0, 0, "0", {refused("Coral", "SOLD OUT"), refused("Ruby", "LIMIT")}) << false
        << QStringList{"Lip Kit [in] Coral"} << QStringList{"Lip Kit [in] Ruby"}
        << "Deal Central:confirmation sold out"
        << "0.00";
    // The status match is case-sensitive, so "sold out" falls into the quantity list. The page
    // name does not depend on which list is filled.
    QTest::newRow("another case of sold out is a quantity line")
        << summary(0, 0, "0", {refused("Ruby", "sold out")}) << false << QStringList()
        << QStringList{"Lip Kit [in] Ruby"} << "Deal Central:confirmation sold out"
        << "0.00";
    // A missing attribute value does not drop the line; the text simply ends after the joining
    // word and its space.
    QTest::newRow("no attribute value")
        << summary(0, 0, "0", {refused("", "SOLD OUT")}) << false << QStringList{"Lip Kit [in] "}
        << QStringList() << "Deal Central:confirmation sold out"
        << "0.00";
    // 2.005 has no exact binary form and as a double lies slightly below the half, so rounding up
    // to 2.01 relies on exact decimal arithmetic.
    QTest::newRow("half a cent rounds away from zero")
        << summary(1, 1, "2.005", {}) << true << QStringList() << QStringList()
        << "Deal Central:Confirmation"
        << "2.01";
}

void tst_DealsConfirmationRule::outcomes()
{
    QFETCH(QVariantMap, data);
    QFETCH(bool, totals);
    QFETCH(QStringList, soldOut);
    QFETCH(QStringList, quantity);
    QFETCH(QString, pageName);
    QFETCH(QString, viewPrice);
    DealsConfirmationRule* texts = rule();
    texts->setSummary(data);
    QCOMPARE(texts->showsTotals(), totals);
    QCOMPARE(texts->soldOutLines(), soldOut);
    QCOMPARE(texts->quantityLines(), quantity);
    QCOMPARE(texts->pageName(), pageName);
    QCOMPARE(texts->viewData().value("totalPrice").toString(), viewPrice);
    QCOMPARE(texts->viewData().value("viewPageName").toString(), pageName);
    // Only the fixed start is checked here, because the date after it is covered by
    // dateAndTimeTexts.
    QVERIFY(texts->heading().startsWith("[Deal of the day] - "));
}

void tst_DealsConfirmationRule::dateAndTimeTexts_data()
{
    QTest::addColumn<int>("use24");
    QTest::addColumn<QString>("message");
    // Both rows expect the same moment, 21:30 being 9:30 PM. The setting changes the time and
    // leaves the date as it is.
    QTest::newRow("24-hour") << 1 << "[Bexa received your Deal of the Day order on 03/04, 21:30]";
    QTest::newRow("12-hour") << 0 << "[Bexa received your Deal of the Day order on 03/04, 9:30 PM]";
}

void tst_DealsConfirmationRule::dateAndTimeTexts()
{
    QFETCH(int, use24);
    QFETCH(QString, message);
    AppConfigVO settings;
    settings.use24HourTimeFormat = use24;
    // The time format goes into the configuration before the rule is created and its message is
    // read.
    m_world->config->setSettings(settings);
    DealsConfirmationRule* texts = rule();
    texts->setSummary(summary(1, 1, "1", {}));
    QCOMPARE(texts->message(), message);
    // The heading carries the date without a time, so it is identical for both settings.
    QCOMPARE(texts->heading(), QString("[Deal of the day] - 03/04"));
}

QTEST_MAIN(tst_DealsConfirmationRule)
#include "tst_DealsConfirmationRule.moc"
