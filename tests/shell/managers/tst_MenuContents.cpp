/*
 * Checks MenuContents by itself: Inputs go in, a list of entries or a row index comes out, and no
 * panel, bus or context is involved. The lists take their text lookup as a function, so the tests
 * pass one that returns the key, and labels() reduces the entries to those keys for comparison.
 * The table tests start from default or full-ordering Inputs and change a few settings per row.
 * The remaining tests cover the fields of single rows, the reading of Inputs from the settings,
 * and the match between list order and position rule.
 */
#include "configuration/model/vo/AppConfigVO.h"
#include "configuration/model/vo/FullRepOrderingVO.h"
#include "configuration/model/vo/UserVO.h"
#include "shell/consts/ViewConstants.h"
#include "shell/managers/MenuContents.h"

#include <QTest>

namespace {
using Inputs = MenuContents::Inputs;

// Rows are named by their text keys, so a table reads as the list the user sees.
QString keyAsText(const QString& key)
{
    return key;
}

// Keeps the order and any repeated rows, so comparing the result checks the sequence of the menu
// and not just which rows it has.
QStringList labels(const QList<MenuEntry>& rows)
{
    QStringList names;
    for (const MenuEntry& row : rows)
        names << row.Label;
    return names;
}

// Default Inputs with the one flag raised. The other defaults still apply, among them
// disableOfferFromMenu at 1, which hides the special offers until a test sets it to 0.
Inputs fullOrdering()
{
    Inputs in;
    in.fullOrdering = true;
    return in;
}
} // namespace

// Lets Inputs be used as a column type in addColumn() and QFETCH(). The macro has to stand at
// global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(MenuContents::Inputs)

// The two menu lists for the kinds of user and the market settings, and the position rule.
class tst_MenuContents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void customerList_data();
    void customerList();
    void repList_data();
    void repList();
    void rowsCarryTheirViewTypeAndBadge();
    void inputsFollowTheSettings();
    void screensSendPositionsCountingMessages();
    void positionCorrection_data();
    void positionCorrection();
};

void tst_MenuContents::customerList_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("rows");

    // The three rows that start the customer list in each case below, whatever the settings.
    const QStringList head{"find_rep_bar_header", "global_button_brochures",
                           "global_button_quick_shop"};
    QTest::newRow("defaults") << Inputs()
                              << head + QStringList{"rnav_branch_locator", "rnav_my_favorites",
                                                    "global_button_settings", "global_button_help"};
    Inputs inboxNoId;
    inboxNoId.allowInbox = 1;
    QTest::newRow("in-box without customer id")
        << inboxNoId
        << head + QStringList{"rnav_branch_locator", "rnav_my_favorites", "global_button_settings",
                              "global_button_help"};
    // Adds just the customer id to the case before, so the message row can be put down to the id:
    // the setting alone was not enough.
    Inputs inbox = inboxNoId;
    inbox.customerUserId = QStringLiteral("C-77");
    QTest::newRow("in-box with customer id")
        << inbox
        << head + QStringList{"rnav_my_messages", "rnav_branch_locator", "rnav_my_favorites",
                              "global_button_settings", "global_button_help"};
    Inputs everything = inbox;
    everything.enableBexaGlimra = 1;
    everything.supportAppShare = 1;
    everything.enableSelfAppointmentCustomer = 1;
    // Representative-only rows never reach a customer.
    everything.fullOrdering = true;
    everything.allowQuickPay = 1;
    everything.enableFieldApptmt = 1;
    everything.paymentProcessingURL = QStringLiteral("https://pay.example/");
    QTest::newRow("every customer row")
        << everything
        << head + QStringList{"rnav_my_messages",   "rnav_branch_locator",    "rnav_bexa_glimra",
                              "rnav_my_favorites",  "global_button_settings", "rnav_share_app",
                              "global_button_help", "global_button_self_appt"};
    // Both settings are 1 by default, so these two rows disappear when switched off rather than
    // appear when switched on.
    Inputs bare;
    bare.allowBranchLocator = 0;
    bare.showFavorites = 0;
    QTest::newRow("locator and favourites off")
        << bare << head + QStringList{"global_button_settings", "global_button_help"};
}

void tst_MenuContents::customerList()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, rows);
    QCOMPARE(labels(MenuContents::customerList(inputs, keyAsText)), rows);
}

void tst_MenuContents::repList_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("rows");

    // The closing rows under default settings. Sign-out stands directly before help, and the app
    // share row, when enabled, comes between settings and sign-out.
    const QStringList tail{"rnav_branch_locator", "rnav_my_favorites", "global_button_settings",
                           "rnav_sign_out", "global_button_help_rep"};
    QTest::newRow("defaults, no full ordering")
        << Inputs()
        << QStringList{"global_button_brochures", "quick_add_header",
                       "global_button_customer_list"} +
               tail;
    // Offers are allowed here as well, yet the deals row alone appears: deals central takes the
    // place that special offers would have.
    Inputs deals = fullOrdering();
    deals.allowDealsCentral = 1;
    deals.disableOfferFromMenu = 0;
    QTest::newRow("full ordering with deals central")
        << deals
        << QStringList{"rnav_order_dash",    "global_button_brochures",
                       "quick_add_header",   "rnav_order_history",
                       "rnav_deals_central", "global_button_customer_list"} +
               tail;
    QTest::newRow("full ordering, offers disabled from the menu")
        << fullOrdering()
        << QStringList{"rnav_order_dash", "global_button_brochures", "quick_add_header",
                       "rnav_order_history", "global_button_customer_list"} +
               tail;
    Inputs offers = fullOrdering();
    offers.disableOfferFromMenu = 0;
    QTest::newRow("full ordering with special offers")
        << offers
        << QStringList{"rnav_order_dash",     "global_button_brochures",
                       "quick_add_header",    "rnav_order_history",
                       "rnav_special_offers", "global_button_customer_list"} +
               tail;
    // A representative gets the message row without a customer id, and gets it first in the list,
    // ahead of the brochures.
    Inputs inbox;
    inbox.allowInbox = 1;
    QTest::newRow("in-box without customer id")
        << inbox
        << QStringList{"rnav_my_messages", "global_button_brochures", "quick_add_header",
                       "global_button_customer_list"} +
               tail;
    Inputs payment = fullOrdering();
    payment.allowQuickPay = 1;
    payment.enableFieldApptmt = 1;
    QTest::newRow("quick pay, no payment address")
        << payment
        << QStringList{"rnav_order_dash",       "global_button_brochures",     "quick_add_header",
                       "rnav_order_history",    "global_button_customer_list", "rnav_quick_pay",
                       "rnav_field_appointment"} +
               tail;
    // The same inputs with an address added. The payment row now appears, directly before quick
    // pay, and nothing else moves.
    payment.paymentProcessingURL = QStringLiteral("https://pay.example/");
    QTest::newRow("make a payment")
        << payment
        << QStringList{"rnav_order_dash",    "global_button_brochures",     "quick_add_header",
                       "rnav_order_history", "global_button_customer_list", "rnav_make_paymt",
                       "rnav_quick_pay",     "rnav_field_appointment"} +
               tail;
    // Deals, quick pay and payment are switched on but have no effect without full ordering. The
    // share row doesn't depend on it and still shows, which is why the list is written out instead
    // of ending with tail.
    Inputs noFullOrdering;
    noFullOrdering.allowDealsCentral = 1;
    noFullOrdering.allowQuickPay = 1;
    noFullOrdering.paymentProcessingURL = QStringLiteral("https://pay.example/");
    noFullOrdering.supportAppShare = 1;
    QTest::newRow("ordering rows need full ordering")
        << noFullOrdering
        << QStringList{
               "global_button_brochures", "quick_add_header",  "global_button_customer_list",
               "rnav_branch_locator",     "rnav_my_favorites", "global_button_settings",
               "rnav_share_app",          "rnav_sign_out",     "global_button_help_rep"};
}

void tst_MenuContents::repList()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, rows);
    QCOMPARE(labels(MenuContents::repList(inputs, keyAsText)), rows);
}

void tst_MenuContents::rowsCarryTheirViewTypeAndBadge()
{
    Inputs in = fullOrdering();
    in.allowInbox = 1;
    in.allowDealsCentral = 1;
    const QList<MenuEntry> rows = MenuContents::repList(in, keyAsText);
    // Compares the whole map, so an extra key would fail the test as surely as a missing one.
    QCOMPARE(rows.at(0).toMap(), (QVariantMap{{"Label", "rnav_my_messages"},
                                              {"view", ViewConstants::MESSAGE_VIEW},
                                              {"Type", ViewConstants::MESSAGE_VIEW},
                                              {"isNotification", true}}));
    QCOMPARE(rows.at(1).Type, ViewConstants::ORDER_DASHBOARD_VIEW);
    QVERIFY(rows.at(1).isNotification);
    // Counted from 0: messages, dashboard, brochures, quick add, history, then deals at 5.
    QCOMPARE(rows.at(5).view, ViewConstants::DEALS_CENTRAL);
    QVERIFY(rows.at(5).isNotification);
    // A plain row has neither Type nor badge member, and no image.
    QCOMPARE(rows.at(2).toMap(),
             (QVariantMap{{"Label", "global_button_brochures"}, {"view", "BrochureView"}}));
    QCOMPARE(rows.constLast().Type, ViewConstants::TYPE_ABOUT);
    QCOMPARE(rows.at(rows.size() - 2).Type, ViewConstants::TYPE_SIGN_OUT);
}

void tst_MenuContents::inputsFollowTheSettings()
{
    UserVO user;
    user.customerUserId = QStringLiteral("C-1");
    // Without settings the defaults stay in force, but the customer id and the full-ordering flag
    // are still taken over, as they come from the other two arguments.
    const Inputs none = Inputs::from(nullptr, user, true);
    QCOMPARE(none.allowBranchLocator, 1);
    QCOMPARE(none.showFavorites, 1);
    QCOMPARE(none.disableOfferFromMenu, 1);
    QVERIFY(none.fullOrdering);
    QCOMPARE(none.customerUserId, QStringLiteral("C-1"));

    AppConfigVO settings;
    settings.allowBranchLocator = 0;
    settings.enableBexaGlimra = 1;
    // Settings without a full-ordering block leave showFavorites at its default of 1. The block
    // added below turns it to 0.
    QCOMPARE(Inputs::from(&settings, user, false).showFavorites, 1);
    FullRepOrderingVO block;
    block.allowInbox = 1;
    block.showFavorites = 0;
    block.paymentProcessingURL = QStringLiteral("https://pay.example/");
    settings.fullRepOrdering = QVariant::fromValue(block);
    // The values come from two levels: the branch locator and Glimra flags from the settings
    // themselves, the in-box, favourites and payment address from the block inside them.
    const Inputs in = Inputs::from(&settings, user, false);
    QCOMPARE(in.allowBranchLocator, 0);
    QCOMPARE(in.enableBexaGlimra, 1);
    QCOMPARE(in.allowInbox, 1);
    QCOMPARE(in.showFavorites, 0);
    QCOMPARE(in.paymentProcessingURL, QStringLiteral("https://pay.example/"));
}

// The positions screens send count the representative's profile row as 0 and Messages as
// present: with an in-box they are the panel's rows as they are.
void tst_MenuContents::screensSendPositionsCountingMessages()
{
    Inputs in = fullOrdering();
    in.allowInbox = 1;
    in.allowDealsCentral = 1;
    // repList() doesn't contain the profile row, so it is put in front here to get the indexes the
    // panel has.
    QStringList panel{QStringLiteral("profile")};
    panel += labels(MenuContents::repList(in, keyAsText));
    QCOMPARE(panel.indexOf("rnav_order_dash"), 2);
    QCOMPARE(panel.indexOf("global_button_brochures"), 3);
    QCOMPARE(panel.indexOf("quick_add_header"), 4);
    QCOMPARE(panel.indexOf("rnav_order_history"), 5);
    QCOMPARE(panel.indexOf("rnav_deals_central"), 6);
    QCOMPARE(panel.indexOf("global_button_customer_list"), 7);

    // Without the in-box the corrected positions still land on the same rows.
    in.allowInbox = 0;
    panel = QStringList{QStringLiteral("profile")} + labels(MenuContents::repList(in, keyAsText));
    // Without the message row everything after the profile moves up by one: position 3 becomes row
    // 2 and position 7 becomes row 6.
    QCOMPARE(panel.at(MenuContents::indexForPosition(3, 1, 0)), "global_button_brochures");
    QCOMPARE(panel.at(MenuContents::indexForPosition(7, 1, 0)), "global_button_customer_list");
}

// A position drops by one when it is above 0, the user is a representative and the in-box is off.
// The profile row at 0 and the missing selection at -1 stand before the message row and keep their
// values.
void tst_MenuContents::positionCorrection_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("isRep");
    QTest::addColumn<int>("allowInbox");
    QTest::addColumn<int>("index");

    QTest::newRow("representative without in-box") << 3 << 1 << 0 << 2;
    QTest::newRow("representative with in-box") << 3 << 1 << 1 << 3;
    QTest::newRow("customer") << 3 << 0 << 0 << 3;
    QTest::newRow("profile row never moves") << 0 << 1 << 0 << 0;
    QTest::newRow("no selection never moves") << -1 << 1 << 0 << -1;
}

void tst_MenuContents::positionCorrection()
{
    QFETCH(int, position);
    QFETCH(int, isRep);
    QFETCH(int, allowInbox);
    QFETCH(int, index);
    // The three arguments are all plain ints, so a swapped order would compile: position first,
    // then isRep, then allowInbox.
    QCOMPARE(MenuContents::indexForPosition(position, isRep, allowInbox), index);
}

// A core application is enough here, because these tests create no visual items.
QTEST_GUILESS_MAIN(tst_MenuContents)
#include "tst_MenuContents.moc"
