/*
 * Checks the rules of the demo items step as plain function calls on DemoItemsStep, without a
 * store, network or screen. Offers are built as variant maps by offer() and item(), and data
 * tables place values on both sides of each limit. The functions take their input as arguments,
 * apart from rowTitle(), whose result also depends on the static right-to-left setting.
 */
#include "addons/model/presentation/DemoItemsStep.h"
#include "core/constants/AppConstants.h"

#include <QTest>
#include <QVariantList>

using Step = DemoItemsStep;
// Lets the enum be stored in a QVariant, which addColumn() and QFETCH need for the detail table.
// The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step::Detail)

namespace {
QVariantMap item(const QString& lineNr)
{
    return {{"lineNr", lineNr}, {"cmpgnNr", 6}, {"cmpgnYrNr", 2026}};
}

// Items are numbered "D1", "D2" and so on, and 0 items gives an empty list. The description is
// fixed, so a row title that shows it proves that the title was empty.
QVariantMap offer(const QString& title, int items)
{
    QVariantList list;
    for (int i = 0; i < items; ++i)
        list.append(item("D" + QString::number(i + 1)));
    return {{"offrTitlTxt", title},
            {"offrDescTxt", "Demo lipstick set"},
            {"strtCmpgnNr", 6},
            {"offerItems", list}};
}
} // namespace

class tst_DemoItemsStep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepNumber()
    {
        QCOMPARE(Step::stepNumber(0), 1);
        QCOMPARE(Step::stepNumber(1), 2);
    }

    // The quantity held before is 9, so a result of 9 means that the report was ignored. Text "0"
    // counts as an entry and is kept as 0, while the number 0, empty text and an invalid value
    // change nothing.
    void keptQuantity_data()
    {
        QTest::addColumn<QVariant>("reported");
        QTest::addColumn<int>("kept");
        QTest::newRow("text") << QVariant("3") << 3;
        QTest::newRow("text zero") << QVariant("0") << 0;
        QTest::newRow("empty text") << QVariant("") << 9;
        QTest::newRow("number") << QVariant(5) << 5;
        QTest::newRow("number zero") << QVariant(0) << 9;
        QTest::newRow("nothing") << QVariant() << 9;
    }
    void keptQuantity()
    {
        QFETCH(QVariant, reported);
        QFETCH(int, kept);
        QCOMPARE(Step::keptQuantity(9, reported), kept);
    }

    // A variation row's text arrives first, then the pop-over's total of all rows.
    void variationTotalWins()
    {
        // The kept value runs 2, 2, 3, 5: each report replaces the one before, and the total that
        // comes last stands.
        int kept = 0;
        kept = Step::keptQuantity(kept, QVariant("2"));
        kept = Step::keptQuantity(kept, QVariant(2));
        kept = Step::keptQuantity(kept, QVariant("3"));
        kept = Step::keptQuantity(kept, QVariant(5));
        QCOMPARE(kept, 5);
    }

    // The label is joined directly to the campaign number: "C" and 6 give "C6". The Arabic label
    // brings its own trailing space.
    void rowTitle_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << false << "C"
                               << "Demo kit"
                               << "(C6) - Demo kit";
        QTest::newRow("empty title") << false << "C"
                                     << ""
                                     << "(C6) - Demo lipstick set";
        // Right to left, an English title keeps the Arabic campaign's brackets facing it.
        QTest::newRow("right to left, an English title isolated")
            << true << QString("الحملة ") << "Buy a cream, get a mask"
            << QString("(الحملة 6) - \u2068Buy a cream, get a mask\u2069");
        // The row before wraps the English title in the Unicode isolate characters U+2068 and
        // U+2069, so that its direction does not affect the text around it. An Arabic title
        // already runs the same way and gets none.
        QTest::newRow("right to left, an Arabic title as it is")
            << true << QString("الحملة ") << QString("مجموعة العرض")
            << QString("(الحملة 6) - مجموعة العرض");
    }
    void rowTitle()
    {
        QFETCH(bool, rtl);
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QString, text);
        AppConstants::setIS_RTL(rtl);
        const QString shown = Step::rowTitle(offer(title, 1), label);
        // Reset before the comparison, because a failing QCOMPARE returns at once and would leave
        // the setting on for later tests.
        AppConstants::setIS_RTL(false);
        QCOMPARE(shown, text);
    }

    void detail_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<Step::Detail>("detail");
        QTest::newRow("no items") << 0 << Step::Detail::None;
        QTest::newRow("one item") << 1 << Step::Detail::SingleItem;
        QTest::newRow("two items") << 2 << Step::Detail::Variations;
    }
    void detail()
    {
        QFETCH(int, items);
        QFETCH(Step::Detail, detail);
        QCOMPARE(Step::detailFor(offer("Kit", items)), detail);
    }

    // Adding needs at least 1. Above the limit, 7 against a soft 5 stays enabled and asks, while 6
    // against a restricting 5 is disabled and asks nothing. A value equal to the limit is accepted
    // in both cases.
    void addButton_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("restrict");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("asks");
        QTest::newRow("0") << 0 << 999 << false << false << false;
        QTest::newRow("1") << 1 << 999 << false << true << false;
        QTest::newRow("soft 5 at 7") << 7 << 5 << false << true << true;
        QTest::newRow("soft 5 at 5") << 5 << 5 << false << true << false;
        QTest::newRow("restricting 5 at 6") << 6 << 5 << true << false << false;
        QTest::newRow("restricting 5 at 5") << 5 << 5 << true << true << false;
    }
    void addButton()
    {
        QFETCH(int, value);
        QFETCH(int, limit);
        QFETCH(bool, restrict);
        QFETCH(bool, enabled);
        QFETCH(bool, asks);
        QCOMPARE(Step::addEnabled(value, 1, limit, restrict), enabled);
        QCOMPARE(Step::asksConfirmation(value, limit, restrict), asks);
    }

    // The offer has two items, and the line is taken from the first: D1 with its campaign 6 of
    // 2026. The quantity and the order type come from the arguments.
    void lineOfFirstItem()
    {
        const OfferWishlistItemVO line = Step::lineFor(offer("Kit", 2), 3, "STD");
        QCOMPARE(line.lineNr, QString("D1"));
        QCOMPARE(line.campaignNumber, 6.0);
        QCOMPARE(line.campaignYear, 2026.0);
        QCOMPARE(line.quantity, 3.0);
        QCOMPARE(line.customerId, QString("0"));
        QCOMPARE(line.orderType, QString("STD"));
        QCOMPARE(line.prsnlInd, QString("N"));
    }

    // Checked against a count of 2, so 0 and 1 are valid. Both -1 for unset and 2, one past the
    // end, fall back to 0.
    void startIndex_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("start");
        QTest::newRow("unset") << -1 << 0;
        QTest::newRow("in range") << 1 << 1;
        QTest::newRow("too large") << 2 << 0;
    }
    void startIndex()
    {
        QFETCH(int, stored);
        QFETCH(int, start);
        QCOMPARE(Step::startIndex(stored, 2), start);
    }
};

// These checks need no window or widgets, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_DemoItemsStep)
#include "tst_DemoItemsStep.moc"
