/*
 * Checks how the text of an amount field becomes a Money, strictly through TypedAmountRule::read
 * and with rounding through readRounded. The number format lives in static members of Utils, so
 * each test sets it from its row before reading, and init and cleanup save and restore it around
 * the row. A result is checked for validity first and then by its text.
 */
#include "core/utils/Utils.h"
#include "history/utils/TypedAmountRule.h"

#include <QTest>

// The other amount as typed in the field, which takes digits and "." only, in markets whose
// own numbers are written differently.
class tst_TypedAmountRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typedAmount_data();
    void typedAmount();
    void roundedAmount_data();
    void roundedAmount();

private:
    // The format found before the row, held here between init and cleanup.
    QString m_decPoint;
    QString m_thousandSeparator;
    QString m_currencyFormat;
};

// Qt Test calls this before each data row, not just once for each test function.
void tst_TypedAmountRule::init()
{
    m_decPoint = Utils::decPoint;
    m_thousandSeparator = Utils::thousandSeparator;
    m_currencyFormat = Utils::currencyFormat;
}

// Runs after a failed row too. A failed QCOMPARE leaves the test function at once, so restoring
// the format at the end of that function would be skipped.
void tst_TypedAmountRule::cleanup()
{
    Utils::decPoint = m_decPoint;
    Utils::thousandSeparator = m_thousandSeparator;
    Utils::currencyFormat = m_currencyFormat;
}

// Each row must stream its values in the order in which the columns are added here.
void tst_TypedAmountRule::typedAmount_data()
{
    QTest::addColumn<QString>("decPoint");
    QTest::addColumn<QString>("thousandSeparator");
    QTest::addColumn<QString>("currencyFormat");
    QTest::addColumn<QString>("typed");
    // The amount's text; "" for an amount that is not accepted.
    QTest::addColumn<QString>("amount");
    // The text of a Money drops trailing zeros, so "10.50" comes back as "10.5".
    QTest::newRow("point market") << "."
                                  << ","
                                  << "£%.2f"
                                  << "10.50"
                                  << "10.5";
    // The market writes a decimal comma, yet the typed point is still the decimal sign.
    QTest::newRow("comma market reads the point") << ","
                                                  << " "
                                                  << "%.2f €"
                                                  << "10.50"
                                                  << "10.5";
    // With the point as a grouping sign this would be 12500. It is not read that way, and as a
    // decimal number it has three decimals where the format shows two, so it is refused.
    QTest::newRow("point-grouping market does not group") << ","
                                                          << "."
                                                          << "R$ %.2f"
                                                          << "12.500"
                                                          << "";
    QTest::newRow("point-grouping market, a plain amount") << ","
                                                           << "."
                                                           << "R$ %.2f"
                                                           << "1250"
                                                           << "1250";
    QTest::newRow("trailing point") << ","
                                    << " "
                                    << "%.2f €"
                                    << "5."
                                    << "5";
    // An empty field is a valid zero, so isValid() does not tell an empty field from a typed 0.
    QTest::newRow("empty reads as zero") << ","
                                         << " "
                                         << "%.2f €"
                                         << ""
                                         << "0";
    QTest::newRow("two points") << ","
                                << " "
                                << "%.2f €"
                                << "1.2.3"
                                << "";
    // The strict reading never rounds: three decimals against the two of "%.2f" make the amount
    // invalid. The same kind of text is accepted by readRounded below.
    QTest::newRow("more decimals than shown") << "."
                                              << ","
                                              << "£%.2f"
                                              << "10.005"
                                              << "";
    // "%.0f" shows no decimals, so a single one is already too many.
    QTest::newRow("a currency without decimals") << "."
                                                 << ","
                                                 << "¥%.0f"
                                                 << "10.5"
                                                 << "";
}

void tst_TypedAmountRule::typedAmount()
{
    QFETCH(QString, decPoint);
    QFETCH(QString, thousandSeparator);
    QFETCH(QString, currencyFormat);
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    Utils::decPoint = decPoint;
    Utils::thousandSeparator = thousandSeparator;
    Utils::currencyFormat = currencyFormat;
    const Money read = TypedAmountRule::read(typed);
    // An empty expected text means an invalid result. The text is compared only for a valid one.
    QCOMPARE(read.isValid(), !amount.isEmpty());
    if (read.isValid())
        QCOMPARE(read.toText(), amount);
}

void tst_TypedAmountRule::roundedAmount_data()
{
    QTest::addColumn<QString>("currencyFormat");
    QTest::addColumn<QString>("typed");
    // The amount's text; "" for an amount that is not accepted.
    QTest::addColumn<QString>("amount");
    QTest::newRow("as shown") << "£%.2f"
                              << "12.55"
                              << "12.55";
    // The dropped third decimal is 5, so 12.55 goes up to 12.56. A binary double cannot hold
    // 12.555 exactly, so rounding by way of one could fall on either side.
    QTest::newRow("half rounds up") << "£%.2f"
                                    << "12.555"
                                    << "12.56";
    // The first dropped digit, 4, decides alone. Rounding digit by digit from the right would
    // first make 12.555 of it and then 12.56.
    QTest::newRow("below half rounds down") << "£%.2f"
                                            << "12.55499999"
                                            << "12.55";
    // The third decimal is 5, so 0.00 goes up to 0.01 however many digits follow.
    QTest::newRow("many digits after the next one") << "£%.2f"
                                                    << "0.0050000000001"
                                                    << "0.01";
    // Rounding up 9.99 carries through both decimals to 10.00, whose text is "10".
    QTest::newRow("carries into the units") << "£%.2f"
                                            << "9.999"
                                            << "10";
    // The half goes up to 11; rounding half to even would give 10.
    QTest::newRow("a currency without decimals") << "¥%.0f"
                                                 << "10.5"
                                                 << "11";
    QTest::newRow("two points") << "£%.2f"
                                << "1.234.5"
                                << "";
    // The 5 in third place would be enough to round by, but the letter after it still makes the
    // whole text invalid: dropped digits are checked too.
    QTest::newRow("a letter among the dropped digits") << "£%.2f"
                                                       << "12.5551a"
                                                       << "";
    QTest::newRow("trailing point") << "£%.2f"
                                    << "5."
                                    << "5";
}

// The make-a-payment screen rounds an amount typed with more decimals than its currency shows.
void tst_TypedAmountRule::roundedAmount()
{
    QFETCH(QString, currencyFormat);
    QFETCH(QString, typed);
    QFETCH(QString, amount);
    // The separators are the same for all rows here; only the currency format, which sets the
    // number of decimals, varies.
    Utils::decPoint = QStringLiteral(".");
    Utils::thousandSeparator = QStringLiteral(",");
    Utils::currencyFormat = currencyFormat;
    const Money read = TypedAmountRule::readRounded(typed);
    QCOMPARE(read.isValid(), !amount.isEmpty());
    if (read.isValid())
        QCOMPARE(read.toText(), amount);
}

// Runs without an application object, as the rows need no event loop.
QTEST_APPLESS_MAIN(tst_TypedAmountRule)
#include "tst_TypedAmountRule.moc"
