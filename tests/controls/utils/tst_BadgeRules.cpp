/*
 * Exercises the menu badge at two levels: static functions that add up counters and turn a total
 * or a label into text, and a MenuBadge object that takes its numbers from the counters in
 * AppConstants. The badge tests write the counters first, then set the badge's properties and call
 * componentComplete(); a later counter change is followed by recount(). The counters and the
 * full-ordering flag are reached statically, not through the badge, so a test has to set the
 * values it depends on.
 */
#include "controls/utils/BadgeRules.h"
#include "controls/utils/MenuBadge.h"
#include "core/constants/AppConstants.h"
#include "support/TempAppStorage.h"

#include <QTest>

#include <limits>

// The menu badge: its text for a total, the one total rule, and the badge's life on recounts.
class tst_BadgeRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void hugeCountsDoNotWrapAround();
    void labelText_data();
    void labelText();
    void menuButtonBadge_data();
    void menuButtonBadge();
    void recountRemovesAndBringsBack();
    void otherButtonsNeverShowABadge();
};

void tst_BadgeRules::text_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0: none") << 0 << "";
    QTest::newRow("3") << 3 << "3";
    QTest::newRow("999") << 999 << "999";
    // 999 is the last total shown as a number; from 1000 on the text is cut to "999..".
    QTest::newRow("1000") << 1000 << "999..";
}

void tst_BadgeRules::text()
{
    QFETCH(int, total);
    QFETCH(QString, expected);
    QCOMPARE(BadgeRules::text(total), expected);
}

void tst_BadgeRules::hugeCountsDoNotWrapAround()
{
    const int max = std::numeric_limits<int>::max();
    // Even max + 1 is beyond an int, so a plain sum would wrap to a negative total. The expected
    // result is max itself, which means the sum stops at the limit.
    const BadgeRules::Counts counts{max, max, max, 1};
    QCOMPARE(BadgeRules::total(counts, true, true), max);
    QCOMPARE(BadgeRules::text(BadgeRules::total(counts, true, false)), BadgeRules::OVERFLOW_TEXT);
}

void tst_BadgeRules::labelText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("count") << "12"
                           << "12";
    QTest::newRow("999") << "999"
                         << "999";
    QTest::newRow("1000") << "1000"
                          << "999..";
    // Text that is no number passes through unchanged, while "1000" is capped like a total.
    QTest::newRow("not a number") << "new"
                                  << "new";
}

void tst_BadgeRules::labelText()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(BadgeRules::labelText(label), expected);
}

void tst_BadgeRules::menuButtonBadge_data()
{
    QTest::addColumn<bool>("isRep");
    QTest::addColumn<bool>("fullOrdering");
    QTest::addColumn<bool>("allowInbox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    // Counters throughout: orders 3, messages 2, offers 4, deals 1 (customers: messages 7).
    QTest::newRow("rep, full ordering") << true << true << false << "10" << true;
    // Without full ordering the total drops from 10 to 5. The in-box flag leaves the number alone
    // and decides whether it shows: the next row has the same 5, hidden.
    QTest::newRow("rep, in-box only") << true << false << true << "5" << true;
    QTest::newRow("rep, neither") << true << false << false << "5" << false;
    QTest::newRow("customer, in-box") << false << false << true << "7" << true;
    QTest::newRow("customer, neither") << false << false << false << "7" << false;
}

void tst_BadgeRules::menuButtonBadge()
{
    QFETCH(bool, isRep);
    QFETCH(bool, fullOrdering);
    QFETCH(bool, allowInbox);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    TempAppStorage storage;
    AppConstants::supportFullRepOrd = fullOrdering;
    AppConstants::setORDER_COUNTER(3);
    AppConstants::setMESSAGE_COUNTER(isRep ? 2 : 7);
    AppConstants::setOFFERS_COUNTER(4);
    AppConstants::setDEALS_COUNTER(1);

    MenuBadge badge;
    badge.setActive(true);
    badge.setIsRep(isRep);
    badge.setAllowInbox(allowInbox);
    badge.componentComplete();
    // Present and shown are separate states: in the "neither" rows the badge exists and has its
    // text, yet shown() is false.
    QVERIFY(badge.present());
    QCOMPARE(badge.text(), text);
    QCOMPARE(badge.shown(), shown);
    // The later tests don't set this flag, so it must not stay true after the last row.
    AppConstants::supportFullRepOrd = false;
}

void tst_BadgeRules::recountRemovesAndBringsBack()
{
    TempAppStorage storage;
    AppConstants::setMESSAGE_COUNTER(1);
    MenuBadge badge;
    badge.setActive(true);
    badge.setAllowInbox(true);
    badge.componentComplete();
    QCOMPARE(badge.text(), QStringLiteral("1"));

    // A total of 0 takes the badge away, and a later recount brings the same object back without
    // another componentComplete().
    AppConstants::setMESSAGE_COUNTER(0);
    badge.recount();
    QVERIFY(!badge.present());
    QVERIFY(!badge.shown());

    AppConstants::setMESSAGE_COUNTER(2);
    badge.recount();
    QVERIFY(badge.shown());
    QCOMPARE(badge.text(), QStringLiteral("2"));
}

void tst_BadgeRules::otherButtonsNeverShowABadge()
{
    TempAppStorage storage;
    AppConstants::setMESSAGE_COUNTER(5);
    MenuBadge badge;
    // setActive(true) is left out here, and that alone keeps the badge absent despite 5 messages
    // and an allowed in-box.
    badge.setAllowInbox(true);
    badge.componentComplete();
    badge.recount();
    QVERIFY(!badge.present());
}

QTEST_GUILESS_MAIN(tst_BadgeRules)
#include "tst_BadgeRules.moc"
