/*
 * Checks the rules of the sales tools step as plain values, with no models, gateway or clock
 * behind it. A step is built from its settings, given rows and then quantities, and from these it
 * derives the button's label, whether it is enabled and what a tap does, along with the order
 * lines and counts. Tabs, empty texts and the listing rule are static and need no step. Setting
 * rows clears the quantities, so rows come first.
 */
#include "addons/model/presentation/SalesToolsStep.h"

#include <QTest>

using Step = SalesToolsStep;
// Makes the enum known to Qt's meta-type system, which addColumn and QFETCH need for the action
// column.
Q_DECLARE_METATYPE(Step::Action)

namespace {
// Campaign and year are QVariants so that a case can pass them as text. The defaults match
// campaign 6 of 2026, the one listedRows asks for.
QVariantMap row(const QString& lineNr, const QVariant& campaign = 6, const QVariant& year = 2026,
                const QString& forSale = "Y")
{
    return {{"lineNr", lineNr},
            {"campaignNumber", campaign},
            {"cmpgnYrNr", year},
            {"forSaleInd", forSale}};
}

// The limit of 999 stays out of the way unless a case lowers it. The 4 is the number of tools
// already in the order, to which entered quantities are added.
Step::Settings settings(bool outside, int limit = 999, bool restrict = false)
{
    Step::Settings value;
    value.outsideFlow = outside;
    value.prodLimit = limit;
    value.restrict = restrict;
    value.orderType = "STD";
    value.repOnlyMatCount = 4;
    return value;
}

Step stepWith(const Step::Settings& values, const QList<int>& quantities)
{
    Step step(values);
    QVariantList rows;
    for (int i = 0; i < quantities.size(); ++i)
        rows.append(row("L" + QString::number(i + 1)));
    step.setRows(rows);
    for (int i = 0; i < quantities.size(); ++i)
        step.setQuantity(i, quantities.at(i));
    return step;
}

// The tabs' order is kept, so the comparison in tabs() fails on a wrong order too.
QStringList keys(const QList<Step::Tab>& tabs)
{
    QStringList list;
    for (const Step::Tab& tab : tabs)
        list.append(tab.key);
    return list;
}
} // namespace

class tst_SalesToolsStep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabs_data()
    {
        QTest::addColumn<QString>("market");
        QTest::addColumn<int>("stationery");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("aids");
        QTest::addColumn<QStringList>("expected");
        // US gets this fixed list whether the three switches are all off or all on; FR gets one
        // tab per switch that is on.
        const QStringList us{"INRW", "SAMP", "TRSZE", "SAAID", "OTSLS"};
        QTest::newRow("US, all off") << "US" << 0 << 0 << 0 << us;
        QTest::newRow("US, all on") << "US" << 1 << 1 << 1 << us;
        QTest::newRow("FR, all on") << "FR" << 1 << 1 << 1 << QStringList{"STNRY", "SAMP", "SAAID"};
        QTest::newRow("FR, samples off") << "FR" << 1 << 0 << 1 << QStringList{"STNRY", "SAAID"};
        QTest::newRow("FR, all off") << "FR" << 0 << 0 << 0 << QStringList{};
        // The market code is compared with its case, so us falls under the switches and, with all
        // of them off, has no tab.
        QTest::newRow("us is another market") << "us" << 0 << 0 << 0 << QStringList{};
    }
    void tabs()
    {
        QFETCH(QString, market);
        QFETCH(int, stationery);
        QFETCH(int, samples);
        QFETCH(int, aids);
        QFETCH(QStringList, expected);
        QCOMPARE(keys(Step::tabs(market, {stationery, samples, aids})), expected);
    }

    void emptyText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("text");
        QTest::newRow("stationery") << "STNRY"
                                    << "FR"
                                    << "st_no_stat_items";
        QTest::newRow("samples") << "SAMP"
                                 << "US"
                                 << "st_no_samp_items";
        // The text for SAAID depends on the market: US takes the general so_no_offers, FR the
        // tab's own. A key with no text of its own, such as INRW, also ends at so_no_offers.
        QTest::newRow("aids, US") << "SAAID"
                                  << "US"
                                  << "so_no_offers";
        QTest::newRow("aids, FR") << "SAAID"
                                  << "FR"
                                  << "st_no_saaid_items";
        QTest::newRow("innerwear") << "INRW"
                                   << "US"
                                   << "so_no_offers";
        QTest::newRow("no tab") << ""
                                << "FR"
                                << "so_no_offers";
    }
    void emptyText()
    {
        QFETCH(QString, key);
        QFETCH(QString, market);
        QFETCH(QString, text);
        QCOMPARE(Step::emptyTextKey(key, market), text);
    }

    void listedRows_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<bool>("listed");
        QTest::newRow("order's campaign") << row("1") << true;
        // Compared as numbers: the text 06 equals 6, which a string comparison would miss.
        QTest::newRow("numbers as text") << row("1", "06", "2026") << true;
        QTest::newRow("for sale in lower case") << row("1", 6, 2026, "y") << true;
        QTest::newRow("other campaign") << row("1", 5) << false;
        QTest::newRow("other year") << row("1", 6, 2025) << false;
        QTest::newRow("not for sale") << row("1", 6, 2026, "N") << false;
    }
    void listedRows()
    {
        QFETCH(QVariantMap, record);
        QFETCH(bool, listed);
        QCOMPARE(Step::isListed(record, 6, 2026), listed);
    }

    void button_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("restrict");
        QTest::addColumn<QList<int>>("quantities");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Step::Action>("action");
        // Inside the flow, a step with nothing entered can be passed. Outside it, the same
        // quantities disable the button and block the tap.
        QTest::newRow("flow, nothing") << false << 999 << false << QList<int>{0, 0}
                                       << Step::CONTINUE << true << Step::Action::NextStep;
        QTest::newRow("flow, no rows") << false << 999 << false << QList<int>{} << Step::CONTINUE
                                       << true << Step::Action::NextStep;
        QTest::newRow("flow, entered") << false << 999 << false << QList<int>{2, 0}
                                       << Step::ADD_AND_CONTINUE << true << Step::Action::Add;
        QTest::newRow("outside, nothing") << true << 999 << false << QList<int>{0, 0}
                                          << Step::ADD_TO_ORDER << false << Step::Action::Blocked;
        QTest::newRow("outside, no rows") << true << 999 << false << QList<int>{}
                                          << Step::ADD_TO_ORDER << false << Step::Action::Blocked;
        QTest::newRow("outside, entered") << true << 999 << false << QList<int>{0, 3}
                                          << Step::ADD_TO_ORDER << true << Step::Action::Add;
        // A restricting limit blocks above it and not at it: 11 against 10 is blocked, 10 goes
        // through. The label follows the entered quantity and not the block, so it stays
        // ADD_AND_CONTINUE at 11.
        QTest::newRow("restricting 10 at 11")
            << false << 10 << true << QList<int>{11, 0} << Step::ADD_AND_CONTINUE << false
            << Step::Action::Blocked;
        QTest::newRow("restricting 10 at 10")
            << false << 10 << true << QList<int>{10, 0} << Step::ADD_AND_CONTINUE << true
            << Step::Action::Add;
        QTest::newRow("restricting outside at 11")
            << true << 10 << true << QList<int>{11, 0} << Step::ADD_TO_ORDER << false
            << Step::Action::Blocked;
        // The same excess under a soft limit leaves the button enabled and turns the tap into
        // Confirm.
        QTest::newRow("soft 10 with 11 and 3")
            << false << 10 << false << QList<int>{11, 3} << Step::ADD_AND_CONTINUE << true
            << Step::Action::Confirm;
    }
    void button()
    {
        QFETCH(bool, outside);
        QFETCH(int, limit);
        QFETCH(bool, restrict);
        QFETCH(QList<int>, quantities);
        QFETCH(QString, label);
        QFETCH(bool, enabled);
        QFETCH(Step::Action, action);
        // The step is const: label, enabled state and action are derived from rows, quantities and
        // settings, so the order of the three questions does not matter.
        const Step step = stepWith(settings(outside, limit, restrict), quantities);
        QCOMPARE(step.buttonLabelKey(), label);
        QCOMPARE(step.buttonEnabled(), enabled);
        QCOMPARE(step.action(), action);
    }

    void restrictedRowBackToZero()
    {
        Step step = stepWith(settings(false, 10, true), {11, 0});
        QVERIFY(!step.buttonEnabled());
        // The block is worked out from the current quantities and does not stick: with 11 taken
        // back to 0 the step can be passed again.
        step.setQuantity(0, 0);
        QVERIFY(step.buttonEnabled());
        QCOMPARE(step.buttonLabelKey(), Step::CONTINUE);
    }

    void workingValuesAndLines()
    {
        Step step = stepWith(settings(true, 10), {11, 0, 3});
        QCOMPARE(step.enteredTotal(), 14);
        QCOMPARE(step.newSalesToolCount(), 18.0);
        const QList<OfferWishlistItemVO> lines = step.lines("0");
        // The row at 0 gives no line, so the second line is L3 and line indexes differ from row
        // indexes.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).lineNr, QString("L1"));
        QCOMPARE(lines.at(0).quantity, 11.0);
        QCOMPARE(lines.at(0).campaignNumber, 6.0);
        QCOMPARE(lines.at(0).campaignYear, 2026.0);
        QCOMPARE(lines.at(0).customerId, QString("0"));
        QCOMPARE(lines.at(0).orderType, QString("STD"));
        QCOMPARE(lines.at(1).lineNr, QString("L3"));
        QCOMPARE(step.lines("77").at(1).customerId, QString("77"));
        QCOMPARE(step.products(), QString(";L1,;L3"));
        // commitAdd moves the 14 into the base count before the quantities are cleared. Cleared
        // alone, the count would fall back to 4 + 0 = 4; after the commit it stays 18.
        step.commitAdd();
        step.clearQuantities();
        QCOMPARE(step.newSalesToolCount(), 18.0);
        QVERIFY(step.noQuantity());
    }

    // Loading another tab drops what was entered on the first.
    void newRowsDropQuantities()
    {
        Step step = stepWith(settings(false), {5, 2});
        // The old 5 must not pass to M1, which now stands at index 0.
        step.setRows({row("M1")});
        QVERIFY(step.noQuantity());
        QVERIFY(step.lines("0").isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_SalesToolsStep)
#include "tst_SalesToolsStep.moc"
