/*
 * Checks the OrderTypeHelper functions against one small fixed market list: finding the order type
 * of a pending order, reducing the list to its campaigns, sorting it by given campaigns and type
 * keys, and filtering it by one campaign. Expected results are written as "campaign:type" strings
 * through keysOf, so that one comparison covers both the content and the order of a list. The
 * tests pass the shared list in and never change it, so they do not depend on each other.
 */
#include "configuration/utils/OrderTypeHelper.h"

#include <QTest>

namespace {
// The id joins year and campaign with an underscore, so 2026 and 10 give "2026_10". The campaign
// also serves as the day in January of the submission date, so it has to stay between 1 and 31 for
// that date to be valid.
OrderTypeVO orderType(int year, int campaign, const QString& code, const QString& label = {})
{
    OrderTypeVO type;
    type.cmpgnYrNr = year;
    type.cmpgnNr = campaign;
    type.ordTyp = code;
    type.ordTypId = QString::number(year) + "_" + QString::number(campaign);
    type.ordTypLbl = label;
    type.ordTypDesc = label + " description";
    type.onlnOrdSbmsnDt = QDateTime(QDate(year, 1, campaign), QTime(18, 0), Qt::UTC);
    type.itemCampaignList = {type.ordTypId};
    type.dlvryDaysNr = "3";
    type.calenderIndex = 4;
    type.disablePup = 1;
    return type;
}

QStringList keysOf(const QList<OrderTypeVO>& list)
{
    QStringList keys;
    for (const OrderTypeVO& type : list)
        keys << type.ordTypId + ":" + type.ordTyp;
    return keys;
}

// The market's list: two order types in campaign 10, one in 9, of 2026, and one of 2025.
const QList<OrderTypeVO> MARKET_LIST{orderType(2026, 10, "REG", "ten"), orderType(2026, 10, "EXP"),
                                     orderType(2026, 9, "REG", "nine"), orderType(2025, 17, "PUP")};

// Campaign and year are variants so that a row can pass them as a number or as text.
QVariantMap pendingOrder(const QVariant& campaign, const QVariant& year, const QString& code)
{
    return {{"cmpgnNr", campaign}, {"cmpgnYrNr", year}, {"orderTyp", code}};
}
} // namespace

class tst_OrderTypeHelper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderTypeOfAPendingOrder_data();
    void orderTypeOfAPendingOrder();
    void emptyListHasNoOrderType();
    void campaignsInNumericOrder();
    void sortedByCampaignsAndKeys();
    void filteredByCampaignKey();
};

void tst_OrderTypeHelper::orderTypeOfAPendingOrder_data()
{
    QTest::addColumn<QVariantMap>("order");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("index");
    QTest::newRow("match") << pendingOrder(10, "2026", "EXP") << "2026_10:EXP" << 1;
    QTest::newRow("year as text, campaign as text")
        << pendingOrder("9", "2026", "REG") << "2026_9:REG" << 2;
    // No entry has the type XYZ, so the lookup falls back to the list's last entry, while the
    // index function gives 0, the same value as for a hit on the first entry.
    QTest::newRow("unknown type gives the last entry")
        << pendingOrder(10, "2026", "XYZ") << "2025_17:PUP" << 0;
    QTest::newRow("other year gives the last entry")
        << pendingOrder(10, "2024", "REG") << "2025_17:PUP" << 0;
}

void tst_OrderTypeHelper::orderTypeOfAPendingOrder()
{
    QFETCH(QVariantMap, order);
    QFETCH(QString, expected);
    QFETCH(int, index);
    const std::optional<OrderTypeVO> found = OrderTypeHelper::getOrderType(MARKET_LIST, order);
    QVERIFY(found);
    QCOMPARE(keysOf({*found}).first(), expected);

    OrderTypeVO asked;
    asked.cmpgnNr = order.value("cmpgnNr").toDouble();
    asked.cmpgnYrNr = order.value("cmpgnYrNr").toDouble();
    asked.ordTyp = order.value("orderTyp").toString();
    QCOMPARE(OrderTypeHelper::getIndexForOrderType(MARKET_LIST, asked), index);
}

void tst_OrderTypeHelper::emptyListHasNoOrderType()
{
    QVERIFY(!OrderTypeHelper::getOrderType({}, pendingOrder(10, "2026", "REG")));
    // The index is 0 even with nothing to point at, so a caller cannot take 0 as proof of an
    // entry.
    QCOMPARE(OrderTypeHelper::getIndexForOrderType({}, orderType(2026, 10, "REG")), 0);
}

void tst_OrderTypeHelper::campaignsInNumericOrder()
{
    const QList<OrderTypeVO> campaigns = OrderTypeHelper::filterOrderType(MARKET_LIST);
    // By number 9 comes before 10, where text order would put "2026_10" first. The two entries of
    // campaign 10 become one, which keeps the data of REG, the earlier of them.
    QCOMPARE(keysOf(campaigns), QStringList({"2025_17:PUP", "2026_9:REG", "2026_10:REG"}));
    const OrderTypeVO& ten = campaigns.at(2);
    QCOMPARE(ten.ordTypLbl, QString("ten"));
    QCOMPARE(ten.ordTypDesc, QString("ten description"));
    QCOMPARE(ten.onlnOrdSbmsnDt, MARKET_LIST.first().onlnOrdSbmsnDt);
    QCOMPARE(ten.itemCampaignList, QStringList({"2026_10"}));
    // The source entry held "3", 4 and 1 in these fields; the campaign entry must not carry them
    // over.
    QCOMPARE(ten.dlvryDaysNr, QString(""));
    QCOMPARE(ten.calenderIndex, -1.0);
    QCOMPARE(ten.disablePup, 0);
}

void tst_OrderTypeHelper::sortedByCampaignsAndKeys()
{
    // The short year 26 and the padded "09" have to match 2026 and 9, as text or as a number.
    // Campaign 1 of 24 has no entry and adds nothing.
    const QVariantList campaigns{QVariantMap{{"campaignYear", "26"}, {"campaignNum", "09"}},
                                 QVariantMap{{"campaignYear", 26}, {"campaignNum", 10}},
                                 QVariantMap{{"campaignYear", "24"}, {"campaignNum", 1}}};
    const QList<OrderTypeVO> sorted =
        OrderTypeHelper::sortOrderTypeWithKeyList(MARKET_LIST, campaigns, {"EXP", "REG"});
    // Within campaign 10 the key list decides, so EXP precedes REG although the market list has
    // them the other way round. 2025_17 was not asked for and drops out.
    QCOMPARE(keysOf(sorted), QStringList({"2026_9:REG", "2026_10:EXP", "2026_10:REG"}));
}

void tst_OrderTypeHelper::filteredByCampaignKey()
{
    QCOMPARE(keysOf(OrderTypeHelper::filterOrderTypByCmpgNr(MARKET_LIST, "2026_10", {})),
             QStringList({"2026_10:REG", "2026_10:EXP"}));
    // The third argument names the types to leave out, so REG goes and EXP stays.
    QCOMPARE(keysOf(OrderTypeHelper::filterOrderTypByCmpgNr(MARKET_LIST, "2026_10", {"REG"})),
             QStringList({"2026_10:EXP"}));
}

QTEST_GUILESS_MAIN(tst_OrderTypeHelper)
#include "tst_OrderTypeHelper.moc"
