#include "core/utils/Money.h"
#include "core/utils/Utils.h"
#include "offers/ui/renderers/InstantOfferRowRule.h"
#include "support/FakeTime.h"

#include <QTest>

namespace {
// Seen at 15:40 local time.
const QDateTime NOW(QDate(2026, 3, 6), QTime(15, 40));

// Starts from an offer that is available, has no expiry and has the quantity -1, which the row
// treats as not sent. The given fields are laid over that, so a test names only what matters to
// it.
QVariantMap offer(const QVariantMap& fields)
{
    QVariantMap record{{"strtCmpgnNr", 5},      {"offrSdescTxt", "Lipstick duo"},
                       {"avlblQty", -1},        {"dsplaySoldOutInd", 0},
                       {"isAvailable", 1},      {"offrPrcAmt", "0"},
                       {"offrSmImgPathTxt", ""}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// Negative values lead into the past: in(0, 0, -1) is 15:39 on the same day, one minute ago.
QDateTime in(int days, int hours, int minutes)
{
    return NOW.addDays(days).addSecs(hours * 3600 + minutes * 60);
}
} // namespace

class tst_InstantOfferRowRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void rowFollowsTheRecord_data();
    void rowFollowsTheRecord();
    void recycledRowKeepsNothing();
    void remainingCountIsFilledOnce();

private:
    std::unique_ptr<FakeTime> m_time;
    std::unique_ptr<InstantOfferRowRule> m_rule;
};

void tst_InstantOfferRowRule::init()
{
    // The previous clock goes first, so that the new one stays installed.
    m_time.reset();
    m_time = std::make_unique<FakeTime>(NOW);
    m_rule = std::make_unique<InstantOfferRowRule>();
    m_rule->txtCampaign = "C";
    m_rule->offerEnds = "ENDS";
    m_rule->days = "d";
    m_rule->hours = "h";
    m_rule->minutes = "m";
    m_rule->limitedItems = "LIMITED";
    m_rule->itemsRemaining = "{itemCount} left";
}

void tst_InstantOfferRowRule::cleanup()
{
    // The currency format is shared static state, so it is emptied here, even after a failed
    // check, to keep one test's format out of the next.
    Utils::currencyFormat.clear();
}

void tst_InstantOfferRowRule::rowFollowsTheRecord_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("soldOut");
    QTest::addColumn<bool>("shown");
    // Expected isAvailable in the returned record: 1 for a row that stays, 0 for one not marked
    // available, and -1 for one hidden because its time is over.
    QTest::addColumn<int>("listedAvailable");

    // From one day up the detail gives days and hours and drops the 20 minutes; below a day it
    // gives hours and minutes.
    QTest::newRow("2 days 3 hours 20 minutes") << offer({{"offrExpDt", in(2, 3, 20)}}) << "ENDS"
                                               << "2 d 3 h" << false << true << 1;
    QTest::newRow("5 hours 10 minutes") << offer({{"offrExpDt", in(0, 5, 10)}}) << "ENDS"
                                        << "5 h 10 m" << false << true << 1;
    QTest::newRow("30 minutes") << offer({{"offrExpDt", in(0, 0, 30)}}) << "ENDS"
                                << "0 h 30 m" << false << true << 1;
    // From 15:40 to midnight is 8 hours 20 minutes; the change of date alone does not make it a
    // day.
    QTest::newRow("midnight of the next day")
        << offer({{"offrExpDt", QDateTime(QDate(2026, 3, 7), QTime(0, 0))}}) << "ENDS"
        << "8 h 20 m" << false << true << 1;
    QTest::newRow("expiry as stored text")
        << offer({{"offrExpDt", in(0, 5, 10).toString(Qt::ISODate)}}) << "ENDS"
        << "5 h 10 m" << false << true << 1;
    // The earlier of the two dates counts. Here the offer ends in 2 days 3 hours, long before its
    // expiry 1449 days ahead.
    QTest::newRow("an expiry past the offer's end counts to its end")
        << offer({{"offrExpDt", in(1449, 8, 19)}, {"offrToDt", in(2, 3, 20)}}) << "ENDS"
        << "2 d 3 h" << false << true << 1;
    QTest::newRow("an expiry before the offer's end counts to the expiry")
        << offer({{"offrExpDt", in(0, 5, 10)}, {"offrToDt", in(47, 0, 0)}}) << "ENDS"
        << "5 h 10 m" << false << true << 1;
    QTest::newRow("the offer ended, its expiry ahead: over")
        << offer({{"offrExpDt", in(3, 0, 0)}, {"offrToDt", in(0, 0, -1)}, {"dsplaySoldOutInd", 1}})
        << "ENDS"
        << "0 h 0 m" << true << true << 1;
    QTest::newRow("quantity wins over the expiry")
        << offer({{"offrExpDt", in(1, 0, 0)}, {"avlblQty", 3}}) << "LIMITED"
        << "3 left" << false << true << 1;
    // Once the time is over, dsplaySoldOutInd decides: at 0 the row disappears, at 1 it stays and
    // is marked as sold out.
    QTest::newRow("over, hidden") << offer({{"offrExpDt", in(0, 0, -1)}}) << "ENDS"
                                  << "0 h 0 m" << false << false << -1;
    QTest::newRow("over, sold out")
        << offer({{"offrExpDt", in(0, 0, -1)}, {"dsplaySoldOutInd", 1}}) << "ENDS"
        << "0 h 0 m" << true << true << 1;
    // The boundary belongs to the past: no time left is already over.
    QTest::newRow("expiry exactly now is over")
        << offer({{"offrExpDt", NOW}, {"dsplaySoldOutInd", 1}}) << "ENDS"
        << "0 h 0 m" << true << true << 1;
    // A quantity of 0 marks the row as sold out but gives no "0 left" notice.
    QTest::newRow("none left without expiry")
        << offer({{"avlblQty", 0}, {"dsplaySoldOutInd", 1}}) << ""
        << "" << true << true << 1;
    QTest::newRow("quantity not sent, no expiry") << offer({}) << ""
                                                  << "" << false << true << 1;
    // The notice is still filled for a row that is not shown, so notice() alone does not tell
    // whether the row appears.
    QTest::newRow("not marked available")
        << offer({{"isAvailable", 0}, {"avlblQty", 4}}) << "LIMITED"
        << "4 left" << false << false << 0;
}

void tst_InstantOfferRowRule::rowFollowsTheRecord()
{
    QFETCH(QVariantMap, record);
    QFETCH(QString, notice);
    QFETCH(QString, detail);
    QFETCH(bool, soldOut);
    QFETCH(bool, shown);
    QFETCH(int, listedAvailable);

    const QVariantMap listed = m_rule->apply(record);

    QCOMPARE(m_rule->notice(), notice);
    QCOMPARE(m_rule->noticeDetail(), detail);
    QCOMPARE(m_rule->isSoldOut(), soldOut);
    QCOMPARE(m_rule->isShown(), shown);
    QCOMPARE(listed.value("isAvailable").toInt(), listedAvailable);
    // Built from txtCampaign, the campaign number and the description, which are the same in each
    // row here.
    QCOMPARE(m_rule->heading(), QString("(C5) - Lipstick duo"));
}

void tst_InstantOfferRowRule::recycledRowKeepsNothing()
{
    Utils::currencyFormat = QStringLiteral("£%.2f");
    // The first record sets a price, an expiry notice and the sold-out state, so that leftovers
    // would show up after the second.
    m_rule->apply(offer({{"offrExpDt", in(0, 0, -5)},
                         {"dsplaySoldOutInd", 1},
                         {"offrPrcAmt", "2.675"},
                         {"strtCmpgnNr", 4},
                         {"offrSdescTxt", "Old"}}));
    QVERIFY(m_rule->isSoldOut());
    // Exact: a double would round the half cent down to 2.67.
    QCOMPARE(m_rule->price(), QString("£2.68"));

    m_rule->apply(offer({{"avlblQty", 2}}));

    QVERIFY(!m_rule->isSoldOut());
    QVERIFY(m_rule->isShown());
    // The second record has the default price "0", which shows as no text at all, not as "£0.00".
    QCOMPARE(m_rule->price(), QString());
    QCOMPARE(m_rule->notice(), QString("LIMITED"));
    QCOMPARE(m_rule->noticeDetail(), QString("2 left"));
    QCOMPARE(m_rule->heading(), QString("(C5) - Lipstick duo"));
}

void tst_InstantOfferRowRule::remainingCountIsFilledOnce()
{
    // Only the first placeholder takes the number; the second stays in the text as it is.
    m_rule->itemsRemaining = "{itemCount} of {itemCount}";

    m_rule->apply(offer({{"avlblQty", 3}}));

    QCOMPARE(m_rule->noticeDetail(), QString("3 of {itemCount}"));
}

// The test class is defined in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(tst_InstantOfferRowRule)
#include "tst_InstantOfferRowRule.moc"
