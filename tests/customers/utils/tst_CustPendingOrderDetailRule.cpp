/*
 * Pins down the static helpers of CustPendingOrderDetailRule with small tables of input and
 * expected result. Most tests feed one row to one helper and compare the answer. The last test
 * chains two of them, looking up the entry for an order type and applying it to a detail, and
 * demands an exception with the detail's item left as it was.
 */
#include "customers/utils/CustPendingOrderDetailRule.h"

#include <QTest>

// The number forms and comparisons the customer pending order detail relies on: ids as plain
// decimal text, validation entries matched by value, customers matched as numbers, reasons in
// numeric order.
class tst_CustPendingOrderDetailRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameValue_data();
    void sameValue();
    void idText_data();
    void idText();
    void customerInBook_data();
    void customerInBook();
    void reasonsSortAsNumbers();
    void malformedResultsAreRefused_data();
    void malformedResultsAreRefused();
};

void tst_CustPendingOrderDetailRule::sameValue_data()
{
    QTest::addColumn<QVariant>("left");
    QTest::addColumn<QVariant>("right");
    QTest::addColumn<bool>("same");
    QTest::newRow("number and its text") << QVariant(2027.0) << QVariant("2027") << true;
    QTest::newRow("text and its number") << QVariant("1") << QVariant(1) << true;
    // A number against a text is compared by numeric value, so "01" reads as 1 and matches 1.0.
    // Two texts are compared character by character, which is why "01" and "1" in the next row do
    // not match.
    QTest::newRow("number and a padded text") << QVariant(1.0) << QVariant("01") << true;
    QTest::newRow("two texts, same digits differently") << QVariant("01") << QVariant("1") << false;
    QTest::newRow("two equal texts") << QVariant("REG") << QVariant("REG") << true;
    QTest::newRow("texts differ in case") << QVariant("reg") << QVariant("REG") << false;
    // Text that is not a number must not pass for 0, as a failed conversion would otherwise make
    // it do; the row with "abc" guards the same point.
    QTest::newRow("empty text and zero") << QVariant("") << QVariant(0) << false;
    QTest::newRow("a word and a number") << QVariant("abc") << QVariant(0) << false;
    // Two unset values do not count as a match, so a field missing on both sides never pairs two
    // entries.
    QTest::newRow("nothing and nothing") << QVariant() << QVariant() << false;
    QTest::newRow("two numbers") << QVariant(5) << QVariant(5.0) << true;
}

void tst_CustPendingOrderDetailRule::sameValue()
{
    QFETCH(QVariant, left);
    QFETCH(QVariant, right);
    QFETCH(bool, same);
    QCOMPARE(CustPendingOrderDetailRule::sameValue(left, right), same);
    // The same row is tried with its sides swapped, so the result may not depend on which side
    // holds the text.
    QCOMPARE(CustPendingOrderDetailRule::sameValue(right, left), same);
}

void tst_CustPendingOrderDetailRule::idText_data()
{
    QTest::addColumn<double>("id");
    QTest::addColumn<QString>("text");
    // Qt's default number format keeps six significant digits and would turn this into
    // 1.23457e+08, whereas the id has to come out in full.
    QTest::newRow("nine digits") << 123456789.0 << "123456789";
    // Still below 2 to the power of 53 (9007199254740992), so a double holds every digit exactly.
    QTest::newRow("sixteen digits") << 1234567890123456.0 << "1234567890123456";
    QTest::newRow("campaign") << 5.0 << "5";
    // NaN stands for a missing id and must give an empty text rather than "nan".
    QTest::newRow("none") << std::nan("") << "";
}

void tst_CustPendingOrderDetailRule::idText()
{
    QFETCH(double, id);
    QFETCH(QString, text);
    QCOMPARE(CustPendingOrderDetailRule::idText(id), text);
}

void tst_CustPendingOrderDetailRule::customerInBook_data()
{
    QTest::addColumn<QString>("customerId");
    QTest::addColumn<bool>("found");
    QTest::newRow("same digits") << "610001" << true;
    // The id is matched as a number: "0610001" reads as 610001 and is found. "DEMO-C-1" is no
    // number, so it matches nothing and must not cause a failure.
    QTest::newRow("leading zero") << "0610001" << true;
    QTest::newRow("another customer") << "610002" << false;
    QTest::newRow("a text id") << "DEMO-C-1" << false;
}

void tst_CustPendingOrderDetailRule::customerInBook()
{
    QFETCH(QString, customerId);
    QFETCH(bool, found);
    // A heading row without a customer id stands ahead of the customer. The lookup has to get past
    // it to find the entry, and must not return it when the entry does not match.
    CustomerDetailsVO heading;
    heading.isHeading = 1;
    CustomerDetailsVO entry;
    entry.customerId = customerId;
    QCOMPARE(CustPendingOrderDetailRule::customerInBook({heading, entry}, 610001).has_value(),
             found);
}

void tst_CustPendingOrderDetailRule::reasonsSortAsNumbers()
{
    // Both codes get the same text, so the expected order holds whichever of the two the sort
    // reads.
    const auto reason = [](const char* code) {
        return QVariant(QVariantMap{{"globalAttributeCode", code}, {"localAttributeCode", code}});
    };
    const QVariantList lookup{reason("10"), reason("9"), reason("x"), reason("2")};
    const QVariantList sorted = CustPendingOrderDetailRule::sortedReasons(lookup);
    QStringList codes;
    for (const QVariant& entry : sorted)
        codes << entry.toMap().value("localAttributeCode").toString();
    // Sorted as text, "10" would come before "2" and "9". As numbers the order is 2, 9, 10, and
    // the code that is no number goes last.
    QCOMPARE(codes, (QStringList{"2", "9", "10", "x"}));
    // The lookup itself keeps its order.
    QCOMPARE(lookup.first().toMap().value("localAttributeCode").toString(), QString("10"));
}

void tst_CustPendingOrderDetailRule::malformedResultsAreRefused_data()
{
    QTest::addColumn<QVariantList>("list");
    QTest::newRow("an entry that is no object") << QVariantList{7};
    // The order type, year and number equal those the test looks for, so the entry is a match and
    // the fault lies in its items alone. With other values the lookup could pass it over and
    // nothing would be thrown.
    QTest::newRow("items that are no list") << QVariantList{QVariantMap{{"orderType", "REG"},
                                                                        {"orderCampaignYear", 2027},
                                                                        {"orderCampaignNr", 1},
                                                                        {"items", "none"}}};
    QTest::newRow("an item that is no object")
        << QVariantList{QVariantMap{{"orderType", "REG"},
                                    {"orderCampaignYear", 2027},
                                    {"orderCampaignNr", 1},
                                    {"items", QVariantList{3}}}};
}

void tst_CustPendingOrderDetailRule::malformedResultsAreRefused()
{
    QFETCH(QVariantList, list);
    OrderTypeVO type;
    type.ordTyp = "REG";
    type.cmpgnYrNr = 2027;
    type.cmpgnNr = 1;
    CustPendingOrderDetailVO detail;
    // One item with its default state, there to show whether a refused result leaves a mark on the
    // detail.
    detail.orderItems.append(CustPendingOrderItemVO());
    QList<int> changed;
    const CustPendingOrderDetailRule::Translations translations{
        [](const QString&, const QString& message) { return message; },
        [](const QString& code) { return code; }};
    // Either call may be the one that throws; the test asks only that a std::runtime_error comes
    // out. An empty lookup skips the second call, and the check then fails for want of an
    // exception.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, {
        const std::optional<QVariantMap> entry = CustPendingOrderDetailRule::entryFor(list, type);
        if (entry)
            CustPendingOrderDetailRule::applyEntry(*entry, &detail, translations, &changed);
    });
    // Checked after the exception: the item's flag must still be 0, so a refusal may not come
    // after the item has been marked valid.
    QCOMPARE(detail.orderItems.first().validItem, 0);
}

QTEST_MAIN(tst_CustPendingOrderDetailRule)
#include "tst_CustPendingOrderDetailRule.moc"
