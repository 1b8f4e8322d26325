/*
 * Exercises a step that adds packs to an order: which packs belong to the order's campaign, the
 * starting and typed quantities, the button, the alerts a tap raises and the lines to send. Most
 * cases build a step from settings, then set the held pack count, then the rows with their
 * quantities, and read the results back directly. Sending has two halves: prepareSend returns the
 * data and leaves the counters alone, and commitSend books that same data into the step.
 */
#include "addons/model/presentation/BrochurePacksStep.h"

#include <QTest>

using Step = BrochurePacksStep;
// The prompts table stores Prompt values through Qt's meta-type system, and the macro has to stand
// at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Step::Prompt)

namespace {
// The defaults match the order campaign used in these tests, 6 of 2026, so a caller names just
// what differs. The item order campaign fields stay unset here; sendLines fills them for one pack.
BrochurePackVO pack(const QString& lineNr, const QString& campaign = "6",
                    const QString& year = "2026", double defaultValue = 0)
{
    BrochurePackVO record;
    record.lineNr = lineNr;
    record.cmpgnNr = campaign;
    record.cmpgnNrYr = year;
    record.defaultValue = defaultValue;
    return record;
}

// The default limit of 999 lies far above the quantities in the tables, so the limit plays no part
// unless a case passes a lower one. The market code stays unset, which sendLines changes before it
// builds its step.
Step::Settings settings(int minimum, int limit = 999, bool restrict = false, bool outside = false)
{
    Step::Settings value;
    value.minPacksRequired = minimum;
    value.prodLimit = limit;
    value.restrict = restrict;
    value.outsideFlow = outside;
    value.orderType = "STD";
    return value;
}

// Three packs of the order's campaign, entered at the given quantities.
Step stepWith(const Step::Settings& values, int held, const QList<int>& quantities)
{
    Step step(values);
    step.setOrderPackCount(held);
    // Quantities pair with the packs by position, so {0, 1, 0} enters one piece of 22222.
    step.setRows({pack("11111"), pack("22222"), pack("33333")}, quantities);
    return step;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once per row.
class tst_BrochurePacksStep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void campaignMatch_data()
    {
        QTest::addColumn<QString>("campaign");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("listed");
        QTest::newRow("same") << "6"
                              << "2026" << true;
        // The campaign compares as a number, so "06" matches campaign 6.
        QTest::newRow("leading zero") << "06"
                                      << "2026" << true;
        QTest::newRow("other campaign") << "5"
                                        << "2026" << false;
        // The year gets no such leeway: "26" is not expanded to 2026.
        QTest::newRow("two-digit year") << "6"
                                        << "26" << false;
        // Text that is not wholly a number is no match, even though a 6 can be found in it.
        QTest::newRow("no number") << "x6"
                                   << "2026" << false;
    }
    void campaignMatch()
    {
        QFETCH(QString, campaign);
        QFETCH(QString, year);
        QFETCH(bool, listed);
        QCOMPARE(Step::isOrdersCampaign(pack("1", campaign, year), 6, "2026"), listed);
    }

    void startingQuantityFollowsHeldPacks_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<double>("defaultValue");
        QTest::addColumn<int>("start");
        QTest::newRow("none held, default 2") << 0.0 << 2.0 << 2;
        QTest::newRow("none held, no default") << 0.0 << 0.0 << 0;
        // The default applies only while nothing is held: with 3 held, a default of 2 still starts
        // at 0, so packs are not proposed twice.
        QTest::newRow("packs held") << 3.0 << 2.0 << 0;
    }
    void startingQuantityFollowsHeldPacks()
    {
        QFETCH(double, held);
        QFETCH(double, defaultValue);
        QFETCH(int, start);
        QCOMPARE(Step::startingQuantity(pack("1", "6", "2026", defaultValue), held), start);
    }

    void quantityText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quantity");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("digits") << "12" << 12;
        QTest::newRow("leading zeros") << "007" << 7;
        // A negative number becomes 0, so a quantity cannot take packs away.
        QTest::newRow("negative") << "-4" << 0;
        // The whole text must be a number; the leading 1 is not salvaged.
        QTest::newRow("letters") << "1a" << 0;
        // This value does not fit a 32-bit int. It must end at the cap of 999 and not fall to 0 as
        // unreadable text does.
        QTest::newRow("too many") << "123456789012345" << 999;
    }
    void quantityText()
    {
        QFETCH(QString, text);
        QFETCH(int, quantity);
        QCOMPARE(Step::quantityOf(text), quantity);
    }

    // The recount's button, in and outside the flow, with the restricting limit at or above.
    void button_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("restrict");
        QTest::addColumn<QList<int>>("quantities");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("adds");
        QTest::addColumn<bool>("enabled");
        // Inside the flow the button stays enabled with nothing entered, because the user must
        // still be able to move on; it then continues and adds nothing.
        QTest::newRow("flow, nothing")
            << false << 999 << false << QList<int>{0, 0, 0} << Step::CONTINUE << false << true;
        QTest::newRow("flow, a row at 1") << false << 999 << false << QList<int>{0, 1, 0}
                                          << Step::ADD_AND_CONTINUE << true << true;
        // Outside the flow there is nowhere to continue to, so with nothing entered the label
        // stays the same but the button is disabled.
        QTest::newRow("outside, nothing")
            << true << 999 << false << QList<int>{0, 0, 0} << Step::ADD_TO_ORDER << false << false;
        QTest::newRow("outside, a row at 2")
            << true << 999 << false << QList<int>{2, 0, 0} << Step::ADD_TO_ORDER << true << true;
        // A restricting limit already blocks when it is reached: 10 disables the button and 9, the
        // next row, is the highest quantity that passes.
        QTest::newRow("restricting 10 at 10") << false << 10 << true << QList<int>{0, 0, 10}
                                              << Step::ADD_AND_CONTINUE << true << false;
        QTest::newRow("restricting 10 at 9")
            << false << 10 << true << QList<int>{9, 0, 0} << Step::ADD_AND_CONTINUE << true << true;
        QTest::newRow("restricting outside at 11")
            << true << 10 << true << QList<int>{11, 0, 0} << Step::ADD_TO_ORDER << true << false;
        // Without restrict the limit never touches the button. Going above it is handled by an
        // alert instead, see the prompts table.
        QTest::newRow("soft 10 at 12") << false << 10 << false << QList<int>{12, 0, 0}
                                       << Step::ADD_AND_CONTINUE << true << true;
    }
    void button()
    {
        QFETCH(bool, outside);
        QFETCH(int, limit);
        QFETCH(bool, restrict);
        QFETCH(QList<int>, quantities);
        QFETCH(QString, label);
        QFETCH(bool, adds);
        QFETCH(bool, enabled);
        // Minimum and held count are both 0, so the outcome depends on the limit, the flow and the
        // entered quantities alone.
        const Step step = stepWith(settings(0, limit, restrict, outside), 0, quantities);
        QCOMPARE(step.buttonLabelKey(), label);
        QCOMPARE(step.buttonAction() == Step::Action::Add, adds);
        QCOMPARE(step.buttonEnabled(), enabled);
    }

    // Neither step here gets rows. In the flow the 3 held packs meet the minimum of 3, so
    // continuing works without an alert; outside it there is nothing to add and the button is
    // disabled.
    void emptyList()
    {
        Step flow(settings(3));
        flow.setOrderPackCount(3);
        QCOMPARE(flow.buttonLabelKey(), Step::CONTINUE);
        QVERIFY(flow.buttonEnabled());
        QCOMPARE(flow.continuePrompt(), Step::Prompt::None);
        Step outside(settings(0, 999, false, true));
        QVERIFY(!outside.buttonEnabled());
    }

    // Which alert a tap raises: the minimum against held + entered, the soft limit after it.
    void prompts_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("quantities");
        QTest::addColumn<Step::Prompt>("onContinue");
        QTest::addColumn<Step::Prompt>("onAdd");
        QTest::newRow("minimum 0")
            << 0 << 0 << 999 << QList<int>{0, 0, 0} << Step::Prompt::None << Step::Prompt::None;
        // 2 held + 0 entered = 2, below 3, so both ways of leaving raise the minimum alert.
        QTest::newRow("2 of 3, nothing") << 3 << 2 << 999 << QList<int>{0, 0, 0}
                                         << Step::Prompt::Minimum << Step::Prompt::Minimum;
        QTest::newRow("3 of 3") << 3 << 3 << 999 << QList<int>{0, 0, 0} << Step::Prompt::None
                                << Step::Prompt::None;
        // Entered packs count towards the minimum before they are sent: 2 + 1 = 3 is enough.
        QTest::newRow("2 of 3, a row at 1")
            << 3 << 2 << 999 << QList<int>{1, 0, 0} << Step::Prompt::None << Step::Prompt::None;
        // The soft limit concerns adding only, so 12 against 10 alerts on add and not on continue.
        QTest::newRow("soft 10 at 12")
            << 0 << 0 << 10 << QList<int>{12, 0, 0} << Step::Prompt::None << Step::Prompt::Quantity;
        // Unlike the restricting limit, the soft one accepts the limit itself and alerts from 11.
        QTest::newRow("soft 10 at 10")
            << 0 << 0 << 10 << QList<int>{10, 0, 0} << Step::Prompt::None << Step::Prompt::None;
        // Both conditions hold: 12 is short of 30 and above 10. One prompt is returned, and the
        // minimum takes precedence.
        QTest::newRow("short and above") << 30 << 0 << 10 << QList<int>{12, 0, 0}
                                         << Step::Prompt::Minimum << Step::Prompt::Minimum;
    }
    void prompts()
    {
        QFETCH(int, minimum);
        QFETCH(int, held);
        QFETCH(int, limit);
        QFETCH(QList<int>, quantities);
        QFETCH(Step::Prompt, onContinue);
        QFETCH(Step::Prompt, onAdd);
        // settings() leaves restrict at false, so the limit is the soft one in all these rows.
        const Step step = stepWith(settings(minimum, limit), held, quantities);
        QCOMPARE(step.continuePrompt(), onContinue);
        QCOMPARE(step.addPrompt(), onAdd);
    }

    void sendLines_data()
    {
        QTest::addColumn<QString>("market");
        QTest::addColumn<double>("campaign");
        QTest::addColumn<double>("year");
        // In this market the item order campaign, 8 of 2027, replaces the pack's own 6 of 2026.
        QTest::newRow("US with item order campaign") << "US" << 8.0 << 2027.0;
        // The market code is compared without regard to case.
        QTest::newRow("us in lower case") << "us" << 8.0 << 2027.0;
        QTest::newRow("other market") << "FR" << 6.0 << 2026.0;
    }
    void sendLines()
    {
        QFETCH(QString, market);
        QFETCH(double, campaign);
        QFETCH(double, year);
        Step::Settings values = settings(0);
        // The step receives its settings on construction, so the market has to be set before that.
        values.marketCode = market;
        Step step(values);
        step.setOrderPackCount(1);
        BrochurePackVO ordered = pack("11111", "06");
        ordered.itemOrderCampaignNum = "8";
        ordered.itemOrderCampaignYear = "2027";
        // The first pack alone has an item order campaign, and the second, at 0, must yield no
        // line. That leaves two lines, with 33333 at index 1.
        step.setRows({ordered, pack("22222"), pack("33333")}, {2, 0, 4});
        const Step::Send send = step.prepareSend();
        // QCOMPARE leaves the test on a mismatch, so the indexed reads below run only when both
        // lines exist.
        QCOMPARE(send.lines.size(), 2);
        QCOMPARE(send.lines.at(0).lineNr, QString("11111"));
        QCOMPARE(send.lines.at(0).campaignNumber, campaign);
        QCOMPARE(send.lines.at(0).campaignYear, year);
        QCOMPARE(send.lines.at(0).quantity, 2.0);
        QCOMPARE(send.lines.at(0).customerId, QString("0"));
        QCOMPARE(send.lines.at(0).orderType, QString("STD"));
        // A pack without an item order campaign goes with its own, in every market.
        QCOMPARE(send.lines.at(1).campaignNumber, 6.0);
        QCOMPARE(send.lines.at(1).quantity, 4.0);
        // Each line number carries its own leading semicolon, and the entries are joined by
        // commas.
        QCOMPARE(send.products, QString(";11111,;33333"));
        QCOMPARE(send.packItems, (QVariantMap{{"11111", 2}, {"33333", 4}}));
        // The pack total includes what was held, 1 + 2 + 4 = 7, while itemsAdded counts just the
        // entered 2 + 4 = 6.
        QCOMPARE(send.addedPacks, 7);
        QCOMPARE(send.itemsAdded, 6);
    }

    // A prepared send books nothing until its merge succeeded.
    void sendBooksOnlyWhenCommitted()
    {
        Step step = stepWith(settings(3), 2, {1, 0, 0});
        const Step::Send send = step.prepareSend();
        // One pack is entered on top of 2 held, yet after preparing the added counters still read
        // 0 and the order count 2. A failed merge therefore needs no rollback.
        QCOMPARE(step.addedPacks(), 0);
        QCOMPARE(step.addedToOrder(), 0);
        QCOMPARE(step.orderPackCount(), 2);
        QVERIFY(!step.marks(step.addedToOrder()));
        step.commitSend(send);
        // Committing books the total, 2 held + 1 entered = 3, in all three counters, and marks()
        // turns from false for 0 to true for 3.
        QCOMPARE(step.addedPacks(), 3);
        QCOMPARE(step.addedToOrder(), 3);
        QCOMPARE(step.orderPackCount(), 3);
        QVERIFY(step.marks(step.addedToOrder()));
        // Clearing resets the entered quantities and must leave the booked total of 3 standing.
        step.clearQuantities();
        QCOMPARE(step.currentlyAdded(), 0);
        QCOMPARE(step.totalAddedPacks(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_BrochurePacksStep)
#include "tst_BrochurePacksStep.moc"
