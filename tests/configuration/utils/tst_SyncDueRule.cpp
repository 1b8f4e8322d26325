/*
 * Checks when a sync is due and when a campaign counts as rolled over, with the clock held at noon
 * on 15 January 2026. The rows for a sync start from ready(), whose facts allow one, and then
 * change the facts under test. The test bodies set the fake clock before they call the rule,
 * because the rule is not given the current time as an argument.
 */
#include "configuration/utils/SyncDueRule.h"
#include "support/FakeTime.h"

#include <QTest>

namespace {
const QDateTime NOW(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
constexpr qint64 HOUR = 3600;

// Everything in place for a sync except the time since the last one.
SyncDueRule::Facts ready(qint64 secondsSinceLastSync)
{
    SyncDueRule::Facts facts;
    facts.networkUp = true;
    facts.setupDone = true;
    // A negative argument puts the last sync after NOW: -48 * HOUR gives noon on 17 January.
    facts.lastSync = NOW.addSecs(-secondsSinceLastSync);
    // Counted in minutes: the rows below probe it with 29, 30 and 31 times 60 seconds.
    facts.campEndedSyncTimeInterval = 30;
    return facts;
}
} // namespace

// Lets the facts be used as a test data column and be fetched from it.
Q_DECLARE_METATYPE(SyncDueRule::Facts)

class tst_SyncDueRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkSync_data();
    void checkSync();
    void campaignRollover_data();
    void campaignRollover();
};

void tst_SyncDueRule::checkSync_data()
{
    QTest::addColumn<SyncDueRule::Facts>("facts");
    QTest::addColumn<bool>("due");

    QTest::newRow("12 h and 1 s") << ready(12 * HOUR + 1) << true;
    // The 12-hour limit is exclusive: 43200 seconds are not enough, 43201 are.
    QTest::newRow("exactly 12 h") << ready(12 * HOUR) << false;
    QTest::newRow("two days") << ready(48 * HOUR) << true;
    QTest::newRow("last sync in the future") << ready(-48 * HOUR) << false;

    SyncDueRule::Facts never = ready(0);
    // An invalid date stands for no sync so far, and that alone does not make one due.
    never.lastSync = QDateTime();
    QTest::newRow("never synced") << never << false;

    SyncDueRule::Facts loggedOut = ready(48 * HOUR);
    loggedOut.repLoggedOut = true;
    QTest::newRow("signed out") << loggedOut << false;
    // The same facts plus force, which lifts the block of a signed-out representative.
    loggedOut.force = true;
    QTest::newRow("signed out, forced") << loggedOut << true;

    SyncDueRule::Facts offline = ready(48 * HOUR);
    offline.networkUp = false;
    QTest::newRow("offline") << offline << false;
    SyncDueRule::Facts syncing = ready(48 * HOUR);
    syncing.syncing = true;
    QTest::newRow("a sync runs") << syncing << false;
    SyncDueRule::Facts notSetUp = ready(48 * HOUR);
    notSetUp.setupDone = false;
    QTest::newRow("set-up not done") << notSetUp << false;
    SyncDueRule::Facts catalogue = ready(48 * HOUR);
    catalogue.itemCatalogueBlocked = true;
    // Force is set to show that it does not lift this block.
    catalogue.force = true;
    QTest::newRow("item catalogue failed") << catalogue << false;

    // Once the campaign has ended, the 30-minute interval applies instead of the 12 hours.
    SyncDueRule::Facts ended = ready(31 * 60);
    ended.campaignEndDt = NOW.addSecs(-60);
    QTest::newRow("campaign ended, interval passed") << ended << true;
    ended.lastSync = NOW.addSecs(-29 * 60);
    QTest::newRow("campaign ended, interval not passed") << ended << false;
    // This limit is inclusive, unlike the 12 hours: exactly 30 minutes make a sync due.
    ended.lastSync = NOW.addSecs(-30 * 60);
    QTest::newRow("campaign ended, exactly the interval") << ended << true;
    SyncDueRule::Facts ending = ready(12 * HOUR);
    ending.campaignEndDt = NOW.addSecs(60);
    QTest::newRow("campaign not ended yet") << ending << false;
    ending.campaignEndDt = NOW.addSecs(-1);
    QTest::newRow("exactly 12 h, campaign ended") << ending << true;
}

void tst_SyncDueRule::checkSync()
{
    QFETCH(SyncDueRule::Facts, facts);
    QFETCH(bool, due);
    FakeTime time(NOW);
    QCOMPARE(SyncDueRule::isDue(facts), due);
}

void tst_SyncDueRule::campaignRollover_data()
{
    QTest::addColumn<QDateTime>("campaignEnd");
    QTest::addColumn<QString>("noted");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("rolledOver");
    // An end date in the past is enough, even with no campaign noted.
    QTest::newRow("campaign ended") << NOW.addSecs(-1) << QString() << "05" << true;
    QTest::newRow("campaign runs") << NOW.addSecs(1) << "05"
                                   << "05" << false;
    // Without an end date the change from the noted 05 to 06 decides.
    QTest::newRow("campaign changed") << QDateTime() << "05"
                                      << "06" << true;
    QTest::newRow("nothing noted") << QDateTime() << QString() << "06" << false;
    // An empty note counts like a null one: there is nothing to compare with, so no rollover.
    QTest::newRow("noted empty") << QDateTime() << ""
                                 << "06" << false;
}

void tst_SyncDueRule::campaignRollover()
{
    QFETCH(QDateTime, campaignEnd);
    QFETCH(QString, noted);
    QFETCH(QString, current);
    QFETCH(bool, rolledOver);
    FakeTime time(NOW);
    QCOMPARE(SyncDueRule::hasCampaignRolledOver(campaignEnd, noted, current), rolledOver);
}

QTEST_GUILESS_MAIN(tst_SyncDueRule)
#include "tst_SyncDueRule.moc"
