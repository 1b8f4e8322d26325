/*
 * Checks three lookups that style a menu row: badge text, icon style and arrow style. The badge
 * and arrow tests first set static state in AppConstants, the counters and the right-to-left flag,
 * then call the rule. The icon test passes in just a type string. Qt Test runs cleanup() after
 * each data row, so a counter or flag set for one row is put back before the next.
 */
#include "core/constants/AppConstants.h"
#include "shell/utils/MenuRowRules.h"

#include <QTest>

// The look of a menu row by its entry: badge counts, icons and the arrow's direction.
class tst_MenuRowRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void badgeOfABadgeRow_data();
    void badgeOfABadgeRow();
    void badgeNeedsTheNotificationFlag();
    void iconOfAnIconRow_data();
    void iconOfAnIconRow();
    void arrowFollowsTheDirection();
};

void tst_MenuRowRules::cleanup()
{
    AppConstants::resetState();
}

void tst_MenuRowRules::badgeOfABadgeRow_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<QString>("badge");

    // 999 is the largest count shown in full: 999 gives "999", while 1000 gives "999..".
    QTest::newRow("3 messages") << "MessageView" << QVariant(3) << "3";
    QTest::newRow("999 messages") << "MessageView" << QVariant(999) << "999";
    QTest::newRow("1000 messages") << "MessageView" << QVariant(1000) << "999..";
    QTest::newRow("no messages") << "MessageView" << QVariant(0) << "";
    QTest::newRow("below 0") << "MessageView" << QVariant(-2) << "";
    // An invalid QVariant must give the same empty badge as 0 and -2, not "0".
    QTest::newRow("never counted") << "MessageView" << QVariant() << "";
    QTest::newRow("offers") << "SpecialOfferView" << QVariant(4) << "4";
    QTest::newRow("deals") << "deals_central" << QVariant(5) << "5";
    QTest::newRow("orders") << "OrderDashBoardView" << QVariant(6) << "6";
    QTest::newRow("another type") << "settings" << QVariant(7) << "";
}

// The other counters hold counts of their own, so a row showing the wrong one is caught.
void tst_MenuRowRules::badgeOfABadgeRow()
{
    QFETCH(QString, type);
    QFETCH(QVariant, count);
    QFETCH(QString, badge);
    AppConstants::setMESSAGE_COUNTER(QVariant(11));
    AppConstants::setOFFERS_COUNTER(QVariant(12));
    AppConstants::setDEALS_COUNTER(13);
    AppConstants::setORDER_COUNTER(QVariant(14));
    // The "settings" type has no counter here, so its 7 goes to the message counter. A rule that
    // fell back to messages would then show "7" instead of nothing.
    if (type == "MessageView" || type == "settings")
        AppConstants::setMESSAGE_COUNTER(count);
    else if (type == "SpecialOfferView")
        AppConstants::setOFFERS_COUNTER(count);
    else if (type == "deals_central")
        AppConstants::setDEALS_COUNTER(count.toDouble());
    else
        AppConstants::setORDER_COUNTER(count);
    const QVariantMap entry{{"Label", "Row"}, {"Type", type}, {"isNotification", true}};
    QCOMPARE(MenuRowRules::badgeText(QVariant(entry)), badge);
}

void tst_MenuRowRules::badgeNeedsTheNotificationFlag()
{
    // With a count of 3 in place, just the flag can explain the empty badges: it is absent, then
    // false, and last there is no entry at all.
    AppConstants::setMESSAGE_COUNTER(QVariant(3));
    QCOMPARE(MenuRowRules::badgeText(QVariant(QVariantMap{{"Type", "MessageView"}})), QString());
    QCOMPARE(MenuRowRules::badgeText(
                 QVariant(QVariantMap{{"Type", "MessageView"}, {"isNotification", false}})),
             QString());
    QCOMPARE(MenuRowRules::badgeText(QVariant()), QString());
}

void tst_MenuRowRules::iconOfAnIconRow_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("icon");

    QTest::newRow("settings") << "settings"
                              << "iconSetting";
    QTest::newRow("about") << "about"
                           << "iconAbout";
    QTest::newRow("lock") << "lockapp"
                          << "iconUnlock";
    QTest::newRow("favourites") << "my_favorites"
                                << "iconMyFavorites";
    QTest::newRow("self appointment") << "self_appt"
                                      << "iconSelfAppt";
    QTest::newRow("share") << "share_app"
                           << "iconShareApp";
    QTest::newRow("sign out") << "sign_out"
                              << "iconSignOut";
    // A type without a picture gives an empty style name, not a default icon.
    QTest::newRow("any other") << "Terms_Conditions"
                               << "";
}

void tst_MenuRowRules::iconOfAnIconRow()
{
    QFETCH(QString, type);
    QFETCH(QString, icon);
    QCOMPARE(MenuRowRules::iconStyle(type), icon);
}

void tst_MenuRowRules::arrowFollowsTheDirection()
{
    // Relies on the direction being left-to-right at the start. The flag set below is not put back
    // here but by cleanup().
    QCOMPARE(MenuRowRules::arrowStyle(), QStringLiteral("iconRightArrow"));
    AppConstants::setIS_RTL(true);
    QCOMPARE(MenuRowRules::arrowStyle(), QStringLiteral("iconLeftArrow"));
}

// Strings are all that is compared, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_MenuRowRules)
#include "tst_MenuRowRules.moc"
