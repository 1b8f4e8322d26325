/*
 * Checks the rules over a list of saved orders: which may be ticked, what ticking all does, which
 * campaign comes first and how several orders are summed up. Orders are shared pointers, so marks
 * set through SavedOrdersRule are read back from the same objects. In the campaign test the list
 * is sorted first, because the combined detail is then compared with its first entry.
 */
#include "order/dashboard/model/presentation/SavedOrdersRule.h"

#include <QtTest>

using Order = SavedOrdersRule::Order;

namespace {
// Builds an order with just the fields the rules are tested on. The defaults give campaign 1 of
// 2026, so tests about status alone can pass one argument.
Order order(quint32 status, double number = 1, const char* year = "2026")
{
    auto made = std::make_shared<RepPendingOrderVO>();
    made->ordCmpgnStatus = status;
    made->cmpgnNr = number;
    made->cmpgnYrNr = QString::fromLatin1(year);
    return made;
}
} // namespace

class tst_SavedOrdersRule : public QObject {
    Q_OBJECT
private slots:
    void selectable_data()
    {
        QTest::addColumn<uint>("status");
        QTest::addColumn<bool>("disableFuture");
        QTest::addColumn<bool>("selectable");
        // Status 1 is selectable even with the future flag on, and status 2 is not even with it
        // off; the flag makes the difference for status 0 alone.
        QTest::newRow("current") << 1u << true << true;
        QTest::newRow("expired") << 2u << false << false;
        QTest::newRow("not yet open, held back") << 0u << true << false;
        QTest::newRow("not yet open, allowed") << 0u << false << true;
    }
    void selectable()
    {
        QFETCH(uint, status);
        QFETCH(bool, disableFuture);
        QTEST(SavedOrdersRule::selectable(*order(status), disableFuture), "selectable");
    }

    void selectAllTwiceMarksOnlySelectable()
    {
        // Of the statuses 1, 2, 0, 1, only the two 1s count while future campaigns are disabled.
        // The list is const, but the orders it points to can still be marked.
        const QList<Order> orders{order(1), order(2), order(0), order(1)};
        QCOMPARE(SavedOrdersRule::selectableCount(orders, true), 2);
        SavedOrdersRule::selectAll(orders, true, false);
        QList<bool> marks;
        for (const Order& entry : orders)
            marks.append(entry->isSelected);
        // The inner parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE(marks, (QList<bool>{true, false, false, true}));
        QCOMPARE(SavedOrdersRule::selectedCount(orders), 2);
        // With true as the last argument the same call clears the marks, taking the selected count
        // from 2 to 0.
        SavedOrdersRule::selectAll(orders, true, true);
        QCOMPARE(SavedOrdersRule::selectedCount(orders), 0);
    }

    void topCampaignByNumbers_data()
    {
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<double>("topNumber");
        QTest::addColumn<QString>("topYear");
        // The year outranks the number: 3 of 2026 goes before 17 of 2025.
        QTest::newRow("3 of the later year above 17")
            << QList<double>{17, 3} << QStringList{"2025", "2026"} << 3.0 << "2026";
        // Numbers are compared by value; as text, "9" would rank above "10". In both rows the
        // expected top order is second in the input, so an unsorted list fails.
        QTest::newRow("10 above 9 of one year")
            << QList<double>{9, 10} << QStringList{"2026", "2026"} << 10.0 << "2026";
    }
    void topCampaignByNumbers()
    {
        QFETCH(QList<double>, numbers);
        QFETCH(QStringList, years);
        QList<Order> orders;
        for (int i = 0; i < numbers.size(); ++i) {
            // The temporary from toLatin1() lives until the end of this statement, and order() has
            // copied the text by then.
            orders.append(order(1, numbers.at(i), years.at(i).toLatin1()));
            // Different values per order tell a sum from a copy: items 2 + 3 = 5, quantities 5 + 6
            // = 11, and times of 1000 and 2000 ms.
            orders.last()->totalItemCnt = 2 + i;
            orders.last()->ordTotQty = 5 + i;
            orders.last()->onlnOrdSbmsnDt = QDateTime::fromMSecsSinceEpoch(1000 * (i + 1));
        }
        SavedOrdersRule::sortTopFirst(orders);
        QTEST(orders.first()->cmpgnNr, "topNumber");
        QTEST(orders.first()->cmpgnYrNr, "topYear");
        const RepPendingOrderDetailVO detail = SavedOrdersRule::combinedDetail(orders);
        // The detail holds the campaign number as text, hence the conversion before comparing.
        QCOMPARE(detail.cmpgnNr, QString::number(orders.first()->cmpgnNr));
        QCOMPARE(detail.cmpgnYrNr, orders.first()->cmpgnYrNr);
        QCOMPARE(detail.totalProducts, 5.0);
        QCOMPARE(detail.totalUnits, 11.0);
        // The end date is that of the top order, here 2000 ms.
        QCOMPARE(detail.endDate, orders.first()->onlnOrdSbmsnDt);
    }
};

QTEST_GUILESS_MAIN(tst_SavedOrdersRule)
#include "tst_SavedOrdersRule.moc"
