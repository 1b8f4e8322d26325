/*
 * Table tests for the dashboard's decisions and figures, which are plain functions of the values
 * passed in and need no context, gateway or event loop. The first group covers what to load at the
 * start and after the customer orders, and where the overdue notice leads. The rest feeds
 * profiles, rows and settings to DashboardFigures and compares the finished texts and flags. Money
 * formats are set once for the whole run, texts come from defaults(), and the current time is
 * passed in, so the results do not depend on the clock.
 */
#include "core/utils/Utils.h"
#include "order/dashboard/model/presentation/DashboardFigures.h"
#include "order/dashboard/model/presentation/DashboardStartRule.h"
#include "order/dashboard/model/presentation/OverdueRoute.h"
#include "profile/model/vo/RepProfileVO.h"

#include <QtTest>

using Action = DashboardStartRule::Action;
using Target = OverdueRoute::Target;

namespace {
// The text lookup handed to the figures. An unknown key comes back as itself, so a missing text
// shows up in a comparison as its key. The square brackets make it visible which part of a result
// came from a text and which was filled in.
QString defaults(const QString& key)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("odb_overdue_notice_header"),
         QStringLiteral("[Your account is {overdueBal} overdue]")},
        {QStringLiteral("odb_acct_summary_body"), QStringLiteral("[{cmpgnNr} ends {cmpgnEndDt}]")},
        {QStringLiteral("brochure_label_campaign"), QStringLiteral("[C]")},
        {QStringLiteral("odb_no_penalty"), QStringLiteral("[No Penalty]")},
        {QStringLiteral("odb_cmpgn_ends"), QStringLiteral("[{cmpgnNr} Ends]")},
    };
    return texts.value(key, key);
}

Money money(const char* text)
{
    return Money::fromDecimalText(QString::fromLatin1(text));
}

// Builds a local time in the fixed year 2026. The expected texts are in local time too, so they
// hold in whichever time zone the tests run.
QDateTime local(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::LocalTime);
}
} // namespace

class tst_DashboardRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Shared static formats: every "$" text expected below depends on them, and a negative
        // amount gets its sign after the currency mark, as in "$-5.00".
        Utils::currencyFormat = QStringLiteral("$%.2f");
        Utils::decPoint = QStringLiteral(".");
    }

    void startRule_data()
    {
        // As the row names tell, -1 stands for loaded, 0 for never written and 1 for a failed
        // load.
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("retryOpen");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("syncing");
        QTest::addColumn<bool>("customersOn");
        QTest::addColumn<bool>("customersDue");
        QTest::addColumn<bool>("repDue");
        QTest::addColumn<int>("action");
        // The actions travel as int so that the column needs no registered enum type and a
        // mismatch prints as a number.
        const int redraw = int(Action::Redraw);
        const int customers = int(Action::LoadCustomerOrders);
        const int own = int(Action::LoadRepOrders);
        // With both loads due the customer orders go first; the representative's own orders follow
        // through afterCustomerOrders().
        QTest::newRow("loaded, both due")
            << -1 << false << true << false << true << true << true << customers;
        QTest::newRow("failed load waits")
            << 1 << false << true << false << true << true << true << redraw;
        QTest::newRow("never written waits")
            << 0 << false << true << false << true << true << true << redraw;
        // The same failed flag as two rows above, but the open retry alert lifts the wait and the
        // customer orders are loaded.
        QTest::newRow("failed with retry alert open goes on")
            << 1 << true << true << false << true << true << true << customers;
        QTest::newRow("customers not due")
            << -1 << false << true << false << true << false << true << own;
        QTest::newRow("nothing due")
            << -1 << false << true << false << true << false << false << redraw;
        // Customer orders that are due do not count while the customers are switched off, so the
        // choice falls to the own orders, and to a redraw when those are not due either.
        QTest::newRow("customers off")
            << -1 << false << true << false << false << true << true << own;
        QTest::newRow("customers off, own not due")
            << -1 << false << true << false << false << true << false << redraw;
        // Being offline or having a sync running outweighs everything that is due.
        QTest::newRow("offline") << -1 << false << false << false << true << true << true << redraw;
        QTest::newRow("sync running")
            << -1 << false << true << true << true << true << true << redraw;
    }
    void startRule()
    {
        QFETCH(int, flag);
        QFETCH(bool, retryOpen);
        QFETCH(bool, online);
        QFETCH(bool, syncing);
        QFETCH(bool, customersOn);
        QFETCH(bool, customersDue);
        QFETCH(bool, repDue);
        QFETCH(int, action);
        // Filled by position. Six of the seven members are bool, so a changed order in State would
        // still compile and quietly feed the wrong values.
        const DashboardStartRule::State state{flag,        retryOpen,    online, syncing,
                                              customersOn, customersDue, repDue};
        QCOMPARE(int(DashboardStartRule::decide(state)), action);
    }

    // The second step of the chain. The own orders are loaded for (false, true) alone: a true
    // first argument ends the chain even though the second is true, and a false second argument
    // leaves nothing to load.
    void chainAfterCustomers()
    {
        QCOMPARE(DashboardStartRule::afterCustomerOrders(false, true), Action::LoadRepOrders);
        QCOMPARE(DashboardStartRule::afterCustomerOrders(true, true), Action::Redraw);
        QCOMPARE(DashboardStartRule::afterCustomerOrders(false, false), Action::Redraw);
    }

    void overdueRoute_data()
    {
        QTest::addColumn<bool>("fullOrdering");
        QTest::addColumn<bool>("quickPay");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<QString>("payByCheque");
        QTest::addColumn<bool>("pin");
        QTest::addColumn<QString>("screen");
        // An empty screen name means that the notice leads nowhere. In this row and the next
        // everything else would allow a payment, so the single false value decides.
        QTest::newRow("no quick pay market") << true << false << true << "Y" << true << "";
        QTest::newRow("no full ordering") << false << true << true << "Y" << true << "";
        QTest::newRow("not enrolled") << true << true << false << "Y" << true << "NoZuvaRivView";
        // The cheque code is matched without regard to case: "n" turns an enrolled representative
        // with a pin away from quick pay.
        QTest::newRow("cheque n in lower case")
            << true << true << true << "n" << true << "NoZuvaRivView";
        // An empty cheque code does not block quick pay; only the missing pin in the next row
        // does.
        QTest::newRow("enrolled with pin") << true << true << true << "" << true << "QuickPayView";
        QTest::newRow("enrolled without pin")
            << true << true << true << "Y" << false << "NoZuvaRivView";
    }
    void overdueRoute()
    {
        QFETCH(bool, fullOrdering);
        QFETCH(bool, quickPay);
        QFETCH(bool, enrolled);
        QFETCH(QString, payByCheque);
        QFETCH(bool, pin);
        QFETCH(QString, screen);
        const OverdueRoute::State state{fullOrdering, quickPay, enrolled, payByCheque, pin};
        // Comparing the screen's name checks decide() and the mapping from target to screen in one
        // go.
        QCOMPARE(OverdueRoute::screenOf(OverdueRoute::decide(state)), screen);
    }

    // Each row changes one or two values against a plain zero account, so the differing column
    // points to the rule. The penalty text is empty outside market RU.
    void summary_data()
    {
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("pastDue");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("showNegative");
        QTest::addColumn<QString>("penalty");
        QTest::addColumn<bool>("overdueShown");
        QTest::addColumn<QString>("overdueText");
        QTest::addColumn<bool>("creditShown");
        QTest::addColumn<QString>("balanceText");
        QTest::addColumn<QString>("penaltyText");
        QTest::newRow("no overdue, credit shown")
            << "UK"
            << "0"
            << "500"
            << "10.10" << false << "0" << false << "[Your account is $0.00 overdue]" << true
            << "$10.10"
            << "";
        // The band is shown for a negative past due amount as well, and the text keeps the sign
        // instead of cutting it to 0.
        QTest::newRow("negative overdue shown")
            << "UK"
            << "-5"
            << "0"
            << "0" << false << "0" << true << "[Your account is $-5.00 overdue]" << false << "$0.00"
            << "";
        QTest::newRow("negative credit hidden")
            << "UK"
            << "0"
            << "-1"
            << "0" << false << "0" << false << "[Your account is $0.00 overdue]" << false << "$0.00"
            << "";
        // The credit of 500 would be shown in the UK, as the first row proves; the market code
        // alone hides it here.
        QTest::newRow("PL hides credit")
            << "PL"
            << "0"
            << "500"
            << "0" << false << "0" << false << "[Your account is $0.00 overdue]" << false << "$0.00"
            << "";
        // A balance of -12.5 is shown as $0.00 unless the setting allows negative balances; the
        // next row switches it on and gets $-12.50.
        QTest::newRow("negative balance as 0")
            << "UK"
            << "0"
            << "0"
            << "-12.5" << false << "0" << false << "[Your account is $0.00 overdue]" << false
            << "$0.00"
            << "";
        QTest::newRow("negative balance shown")
            << "UK"
            << "0"
            << "0"
            << "-12.5" << true << "0" << false << "[Your account is $0.00 overdue]" << false
            << "$-12.50"
            << "";
        QTest::newRow("RU penalty") << "RU"
                                    << "0"
                                    << "0"
                                    << "0" << false << "3.05" << false
                                    << "[Your account is $0.00 overdue]" << false << "$0.00"
                                    << "$3.05";
        // A negative penalty is cut to 0 before it is formatted, but the penalty itself stays
        // shown.
        QTest::newRow("RU negative penalty as 0")
            << "RU"
            << "0"
            << "0"
            << "0" << false << "-3" << false << "[Your account is $0.00 overdue]" << false
            << "$0.00"
            << "$0.00";
    }
    void summary()
    {
        QFETCH(QString, market);
        QFETCH(QString, pastDue);
        QFETCH(QString, credit);
        QFETCH(QString, balance);
        QFETCH(bool, showNegative);
        QFETCH(QString, penalty);
        RepProfileVO profile;
        profile.pastDueBalAmt = Money::fromDecimalText(pastDue);
        profile.maxCreditAmt = Money::fromDecimalText(credit);
        profile.currBalAmt = Money::fromDecimalText(balance);
        profile.repPnltyAmt = Money::fromDecimalText(penalty);
        // The other settings keep their defaults, which supply the date and time formats.
        DashboardFigures::Settings settings;
        settings.marketCode = market;
        settings.showNegativeBalance = showNegative;
        const DashboardFigures::Summary shown =
            DashboardFigures::summary(profile, settings, defaults);
        QTEST(DashboardFigures::overdueShown(profile), "overdueShown");
        QTEST(shown.overdueText, "overdueText");
        QTEST(shown.creditShown, "creditShown");
        QTEST(shown.balanceText, "balanceText");
        QTEST(shown.penaltyText, "penaltyText");
        // The flag and the note follow from the market, not from the amount, so they are derived
        // here instead of taking two more columns. Most RU rows are not needed for that: a penalty
        // of -3 is shown just like 3.05.
        QCOMPARE(shown.penaltyShown, market == QLatin1String("RU"));
        // The parentheses are added by the summary around the looked-up text "[No Penalty]".
        QCOMPARE(shown.penaltyNote,
                 market == QLatin1String("RU") ? QStringLiteral("([No Penalty])") : QString());
    }

    void campaignLine()
    {
        RepProfileVO profile;
        profile.currSlsCmpgnNr = QStringLiteral("7");
        profile.currSlsYrNr = QStringLiteral("2026");
        profile.campaignEndDt = local(5, 18, 15);
        const DashboardFigures::Settings settings;
        // Traced: the label [C] with 7 and 2026 gives "[C]7-2026" for the number, 15:00 on 18 May
        // gives "05/18, 3:00 PM" for the end, and the default sentence puts its own brackets
        // around both.
        QCOMPARE(DashboardFigures::summary(profile, settings, defaults).campaignLine,
                 QStringLiteral("[[C]7-2026 ends 05/18, 3:00 PM]"));
        // Without an end no stray comma stands where the date and time would.
        profile.campaignEndDt = QDateTime();
        QCOMPARE(DashboardFigures::summary(profile, settings, defaults).campaignLine,
                 QStringLiteral("[[C]7-2026 ends ]"));
    }

    void customerTile()
    {
        // Mixed case and a longer word are deliberate: "New" and "RENEWED" make up the expected
        // two new customers, while "old" does not count. The last row has no date, and the latest
        // of the others, 9 May, must win.
        const QList<DashboardFigures::CustomerRow> rows{{QStringLiteral("New"), local(5, 2, 9)},
                                                        {QStringLiteral("RENEWED"), local(5, 9, 9)},
                                                        {QStringLiteral("old"), QDateTime()}};
        const DashboardFigures::CustomerTile tile =
            DashboardFigures::customerTile(3, rows, DashboardFigures::Settings());
        QCOMPARE(tile.totalOrders, 3);
        QCOMPARE(tile.newCustomers, 2);
        QCOMPARE(tile.mostRecent, QStringLiteral("05/09"));
        QVERIFY(tile.mostRecentShown);
        // With a total of 0 the rows are ignored, although the same three are passed: no new
        // customers and no date.
        const DashboardFigures::CustomerTile empty =
            DashboardFigures::customerTile(0, rows, DashboardFigures::Settings());
        QCOMPARE(empty.newCustomers, 0);
        QVERIFY(!empty.mostRecentShown);
    }

    void repTileEarliestDeadline()
    {
        // The earliest deadline is in the last row and an invalid date stands between the two real
        // ones, so neither taking the first row nor sorting the invalid date to the front would
        // pass.
        const QList<DashboardFigures::RepRow> rows{
            {local(5, 20, 15), QStringLiteral("8"), QStringLiteral("2026")},
            {QDateTime(), QStringLiteral("9"), QStringLiteral("2026")},
            {local(5, 18, 15), QStringLiteral("7"), QStringLiteral("2026")}};
        const DashboardFigures::RepTile tile =
            DashboardFigures::repTile({money("0.10"), money("0.20"), Money::fromNumber(qQNaN())},
                                      rows, DashboardFigures::Settings(), defaults, local(5, 1, 9));
        // The NaN amount adds nothing to the sum, 0.10 + 0.20 = 0.30, and does not spoil it, while
        // the order still counts among the three.
        QCOMPARE(tile.totalOrders, 3);
        QCOMPARE(tile.totalAmount, QStringLiteral("$0.30"));
        QVERIFY(tile.campaignEndShown);
        QCOMPARE(tile.campaignEndDate, QStringLiteral("05/18"));
        QCOMPARE(tile.campaignEndTime, QStringLiteral("3:00 PM"));
        // The caption names campaign 7, so it comes from the same row as the earliest date. With
        // now on 1 May, the 17 days left raise no warning.
        QCOMPARE(tile.caption, QStringLiteral("[[C]7-2026 Ends]"));
        QVERIFY(!tile.warning);
    }

    void repTileWithoutDeadline()
    {
        // The one order has no deadline. It still counts and adds its amount, but there is no date
        // to show and nothing to warn about.
        const DashboardFigures::RepTile tile = DashboardFigures::repTile(
            {money("5")}, {{QDateTime(), QStringLiteral("8"), QStringLiteral("2026")}},
            DashboardFigures::Settings(), defaults, local(5, 1, 9));
        QCOMPARE(tile.totalOrders, 1);
        QCOMPARE(tile.totalAmount, QStringLiteral("$5.00"));
        QVERIFY(!tile.campaignEndShown);
        QVERIFY(tile.campaignEndDate.isEmpty());
        QVERIFY(!tile.warning);
    }

    void warningThreshold_data()
    {
        QTest::addColumn<int>("flagHours");
        QTest::addColumn<int>("minutesAhead");
        QTest::addColumn<bool>("warning");
        // The time left is rounded up to whole hours and the warning starts strictly below the
        // limit: 23 h 10 min becomes 24, which is not below 24, while 22 h 59 min becomes 23 and
        // warns.
        QTest::newRow("24 h, 23 h 10 min rounds to 24") << 24 << 23 * 60 + 10 << false;
        QTest::newRow("24 h, 22 h 59 min rounds to 23") << 24 << 22 * 60 + 59 << true;
        // With a limit of 0, half an hour past rounds up to 0 and stays quiet; a full hour past is
        // -1 and warns.
        QTest::newRow("default, half an hour past") << 0 << -30 << false;
        QTest::newRow("default, an hour past") << 0 << -60 << true;
    }
    void warningThreshold()
    {
        QFETCH(int, flagHours);
        QFETCH(int, minutesAhead);
        // One fixed moment serves both as the current time and as the base of the deadline, so the
        // distance is exact.
        const QDateTime now = local(5, 1, 9);
        DashboardFigures::Settings settings;
        settings.flagHours = flagHours;
        // The minutes are widened to 64 bits before the multiplication, since addSecs() takes a
        // 64-bit count.
        const DashboardFigures::RepTile tile = DashboardFigures::repTile(
            {money("1")},
            {{now.addSecs(qint64(minutesAhead) * 60), QStringLiteral("7"), QStringLiteral("2026")}},
            settings, defaults, now);
        QTEST(tile.warning, "warning");
    }

    void placeholdersFilledOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("filled");
        // The first occurrence is filled and the second stays as it is.
        QTest::newRow("twice") << "{cmpgnNr} / {cmpgnNr}"
                               << "C7"
                               << "C7 / {cmpgnNr}";
        // Inserted text is not searched again. Two plain replacements in a row would put E into
        // the value just inserted and give "E ends {cmpgnEndDt}".
        QTest::newRow("value holds a placeholder") << "{cmpgnNr} ends {cmpgnEndDt}"
                                                   << "{cmpgnEndDt}"
                                                   << "{cmpgnEndDt} ends E";
        QTest::newRow("absent") << "no number"
                                << "C7"
                                << "no number";
    }
    void placeholdersFilledOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QTEST(DashboardFigures::fillOnce(text, {{QStringLiteral("{cmpgnNr}"), value},
                                                {QStringLiteral("{cmpgnEndDt}"), "E"}}),
              "filled");
    }
};

QTEST_GUILESS_MAIN(tst_DashboardRules)
#include "tst_DashboardRules.moc"
