/*
 * Checks the rule that lets an Add from a result row through or refuses it. Each table row fills a
 * SearchAddRule::Input and names the expected outcome and the order type position to take, -1
 * standing for none. The rows also show which reason wins when several apply.
 */
#include "search/model/presentation/SearchAddRule.h"

#include <QTest>

// Lets the outcome be a column of the test table and be compared by QTEST.
Q_DECLARE_METATYPE(SearchAddRule::Outcome)

// The Add checks of a result row, in their order, and the quantity entry's value.
class tst_SearchAddRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void check_data();
    void check();
};

void tst_SearchAddRule::check_data()
{
    using O = SearchAddRule::Outcome;
    QTest::addColumn<bool>("rep");
    QTest::addColumn<bool>("orderTypes");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("maxQnty");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("position");
    QTest::addColumn<O>("outcome");
    QTest::addColumn<int>("takes");

    // Both the customer and the quantity are wrong here, and the customer is the one reported.
    QTest::newRow("customer first, before the quantity")
        << true << false << ""
        << "0" << 5 << 0 << -1 << O::InvalidCustomer << -1;
    QTest::newRow("empty entry reads 0") << true << false << "Ana"
                                         << "" << 5 << 0 << -1 << O::InvalidQuantity << -1;
    // Without a representative the empty customer is no obstacle, so the check gets as far as the
    // quantity.
    QTest::newRow("text is 0") << false << false << ""
                               << "ab" << -1 << 0 << -1 << O::InvalidQuantity << -1;
    // 6 is above the limit of 5, yet passes while orderTypes is false.
    QTest::newRow("limit only under full ordering") << true << false << "Ana"
                                                    << "6" << 5 << 0 << -1 << O::Add << -1;
    QTest::newRow("above the limit") << true << true << "Ana"
                                     << "6" << 5 << 2 << 0 << O::InvalidQuantity << -1;
    QTest::newRow("at the limit") << true << true << "Ana"
                                  << "5" << 5 << 2 << 0 << O::Add << 0;
    // A limit of -1 means no limit, so 999 passes.
    QTest::newRow("no limit") << true << true << "Ana"
                              << "999" << -1 << 2 << 1 << O::Add << 1;
    QTest::newRow("no order type offered") << true << true << "Ana"
                                           << "1" << 5 << 0 << 0 << O::NoOrderType << -1;
    QTest::newRow("no selection") << true << true << "Ana"
                                  << "1" << 5 << 2 << -1 << O::Add << -1;
    // With 2 types offered the positions are 0 and 1. Position 2 does not stop the Add; it is just
    // not taken, as with no selection.
    QTest::newRow("position outside the row's list") << true << true << "Ana"
                                                     << "1" << 5 << 2 << 2 << O::Add << -1;
}

void tst_SearchAddRule::check()
{
    SearchAddRule::Input input;
    QFETCH(bool, rep);
    QFETCH(bool, orderTypes);
    QFETCH(QString, customer);
    QFETCH(QString, quantity);
    QFETCH(int, maxQnty);
    QFETCH(int, offered);
    QFETCH(int, position);
    input.isRep = rep;
    input.orderTypes = orderTypes;
    input.customerName = customer;
    input.quantityText = quantity;
    input.maxQnty = maxQnty;
    input.offeredOrderTypes = offered;
    input.orderTypeIndex = position;
    const SearchAddRule::Result result = SearchAddRule::check(input);
    QTEST(result.outcome, "outcome");
    QTEST(result.orderTypeIndex, "takes");
    // The result carries the quantity for refused entries too, so this holds for all rows.
    QCOMPARE(result.quantity, SearchAddRule::quantityOf(quantity));
}

// No application object is created, as the rule is tested on plain values.
QTEST_APPLESS_MAIN(tst_SearchAddRule)
#include "tst_SearchAddRule.moc"
