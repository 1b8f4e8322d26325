/*
 * Checks the display map that SavedOrderRowText::rowOf builds from one order, a map of market
 * texts and flags, a boolean and a fixed "now". The swipe-row table varies status, availability
 * and time left, and each data row runs through the same body. The other two tests start from
 * nearly empty orders to pin the customer name conditions and the fallbacks. Prices depend on the
 * static Utils::currencyFormat, which is set once before the first test.
 */
#include "core/utils/Utils.h"
#include "order/dashboard/model/presentation/SavedOrderRowText.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <QtTest>

namespace {
// Every deadline is an offset from this instant and rowOf receives it as an argument, so the
// results do not depend on the machine's clock.
const QDateTime NOW(QDate(2026, 5, 1), QTime(9, 0), Qt::LocalTime);

QVariantMap config()
{
    // The bracketed texts differ from one another, so a comparison shows which entry was used.
    // expireCampaignHead carries its placeholder twice on purpose: the expired row expects only
    // the first one to be filled.
    return {{"timeFormatStr", "L:NN A"},
            {"dateformat", "MM/DD/YY"},
            {"flagForCampaignEndDate", 24},
            {"campaignEndsTxt", "[Campaign Ends] later"},
            {"brochurePriceTxt", "[Brochure Price]"},
            {"showCustomerName", 1},
            {"expireCampaignHead", "[Campaign {cmpgnNr} Expired {cmpgnNr}]"},
            {"expireCampaignMsg", "[Expired]"},
            {"ordItemOutOfStockTxt", "[Some out]"},
            {"allOrdItemOutOfStockTxt", "[All out]"},
            {"disableBrochurePriceOrdList", 0},
            {"disableFutureCamp", true}};
}
} // namespace

class tst_SavedOrderRowText : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other tests; the "$12.50" and "$0.00" expectations rely
    // on this format.
    void initTestCase() { Utils::currencyFormat = QStringLiteral("$%.2f"); }

    void swipeRow_data()
    {
        QTest::addColumn<uint>("status");
        QTest::addColumn<int>("availability");
        QTest::addColumn<int>("minutesAhead");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("deadline");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("priceShown");
        QTest::addColumn<bool>("tickerEnabled");
        QTest::addColumn<QString>("note");
        // 48 hours after 9:00 on 1 May is 9:00 on 3 May, which is not red. The title puts 7
        // between the first two words of campaignEndsTxt and drops " later".
        QTest::newRow("current, far") << 1u << 0 << 48 * 60 << "[Campaign 7 Ends]:"
                                      << "05/03/26, 9:00 AM" << false << true << true << "";
        // 22 h 59 min ahead gives 7:59 on 2 May, and the deadline turns red.
        QTest::newRow("current, near, some out")
            << 1u << 1 << 22 * 60 + 59 << "[Campaign 7 Ends]:"
            << "05/02/26, 7:59 AM" << true << true << true << "[Some out]";
        // With status 2 the deadline still lies two days ahead, yet the expired texts are used:
        // the status decides, not the date.
        QTest::newRow("expired, all out") << 2u << 2 << 48 * 60 << "[Campaign 7 Expired {cmpgnNr}]:"
                                          << "[Expired]" << true << false << false << "[All out]";
        // Status 0 together with disableFutureCamp in config() turns the ticker off, while title,
        // date and price stay as for a current order.
        QTest::newRow("not yet open, held back")
            << 0u << 0 << 48 * 60 << "[Campaign 7 Ends]:"
            << "05/03/26, 9:00 AM" << false << true << false << "";
    }
    void swipeRow()
    {
        QFETCH(uint, status);
        QFETCH(int, availability);
        QFETCH(int, minutesAhead);
        RepPendingOrderVO order;
        order.cmpgnNr = 7;
        order.ordCmpgnStatus = status;
        order.ordAvlbltyInd = availability;
        order.onlnOrdSbmsnDt = NOW.addSecs(qint64(minutesAhead) * 60);
        order.orderTotal = Money::fromDecimalText(u"12.5");
        order.frstNm = QStringLiteral("Ada");
        // The markup must come back unchanged in customerName, neither stripped nor escaped.
        order.lastNm = QStringLiteral("<b>L</b>");
        const QVariantMap row = SavedOrderRowText::rowOf(order, config(), true, NOW);
        QTEST(row.value("title").toString(), "title");
        QTEST(row.value("deadline").toString(), "deadline");
        QTEST(row.value("red").toBool(), "red");
        QTEST(row.value("priceShown").toBool(), "priceShown");
        QTEST(row.value("tickerEnabled").toBool(), "tickerEnabled");
        QTEST(row.value("availability").toString(), "note");
        // Compared for the expired row too: the price text is filled even where priceShown is
        // false.
        QCOMPARE(row.value("price").toString(), QStringLiteral("[Brochure Price]: $12.50"));
        QCOMPARE(row.value("customerName").toString(), QStringLiteral("Ada <b>L</b>"));
    }

    void customerNameNeedsBothNamesAndTheSetting()
    {
        RepPendingOrderVO order;
        order.frstNm = QStringLiteral("Ada");
        QVERIFY(SavedOrderRowText::rowOf(order, config(), true, NOW)
                    .value("customerName")
                    .toString()
                    .isEmpty());
        order.lastNm = QStringLiteral("L");
        // config() returns a fresh map, so switching the name off here does not reach other tests.
        // Both names are set by now, which leaves the setting as the sole reason for an empty
        // result.
        QVariantMap off = config();
        off.insert("showCustomerName", 0);
        QVERIFY(SavedOrderRowText::rowOf(order, off, true, NOW)
                    .value("customerName")
                    .toString()
                    .isEmpty());
    }

    void singleRowAndInvalidDate()
    {
        RepPendingOrderVO order;
        order.orderTypTxt = QStringLiteral("Regular");
        // A total that is not a number must print as $0.00. The submission date is left unset,
        // which must give an empty deadline that is not red.
        order.orderTotal = Money::fromNumber(qQNaN());
        const QVariantMap row = SavedOrderRowText::rowOf(order, config(), false, NOW);
        QCOMPARE(row.value("orderType").toString(), QStringLiteral("Regular"));
        // plainTitle keeps the whole of campaignEndsTxt, including " later", and adds just the
        // colon; no campaign number is inserted.
        QCOMPARE(row.value("plainTitle").toString(), QStringLiteral("[Campaign Ends] later:"));
        QVERIFY(row.value("deadline").toString().isEmpty());
        QVERIFY(!row.value("red").toBool());
        QCOMPARE(row.value("price").toString(), QStringLiteral("[Brochure Price]: $0.00"));
    }
};

QTEST_GUILESS_MAIN(tst_SavedOrderRowText)
#include "tst_SavedOrderRowText.moc"
