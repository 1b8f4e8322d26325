/*
 * The tests follow an amount through two stages: PrintfFormatter writes it by a printf-like
 * pattern, then Utils puts in the market's decimal point and thousands separator. The conversions
 * test calls the formatter alone, two others call the marking and grouping steps directly, and the
 * localeCurrency and numberAmount tests run the whole path. The market's settings are static
 * fields of Utils, so a test sets them before the call and cleanup empties them afterwards.
 */
#include "core/utils/PrintfFormatter.h"
#include "core/utils/Utils.h"

#include <QTest>

// Amounts in the market's currency format: the printf-like pattern, then the market's decimal
// point and grouping, which apply to the written number and never to the pattern's own text.
class tst_CurrencyFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void localeCurrency_data();
    void localeCurrency();
    void conversions_data();
    void conversions();
    void formatSprintFResultKeepsItsRule_data();
    void formatSprintFResultKeepsItsRule();
    void thousandSeparator_data();
    void thousandSeparator();
    void numberAmount();
};

// Runs after each data row as well as after each plain test, so no row sees the settings of the
// one before it.
void tst_CurrencyFormat::cleanup()
{
    Utils::currencyFormat.clear();
    Utils::currencySymbol.clear();
    Utils::decPoint.clear();
    Utils::thousandSeparator.clear();
}

void tst_CurrencyFormat::localeCurrency_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");
    // The pattern first gives "$1234567.89", then the stop becomes a comma and the whole part is
    // grouped from the right as 1.234.567.
    QTest::newRow("seven digits, point comma, separator stop") << "$%.2f"
                                                               << "$"
                                                               << ","
                                                               << "."
                                                               << "1234567.891"
                                                               << "$1.234.567,89";
    // The two decimals come from the pattern, and the three digits before them form a single
    // group.
    QTest::newRow("three digits get no separator") << "$%.2f"
                                                   << "$"
                                                   << ","
                                                   << "."
                                                   << "123"
                                                   << "$123,00";
    QTest::newRow("point stop, no separator: unchanged") << "$%.2f"
                                                         << "$"
                                                         << "."
                                                         << ""
                                                         << "1234.5"
                                                         << "$1234.50";
    QTest::newRow("point comma, no separator") << "$%.2f"
                                               << "$"
                                               << ","
                                               << ""
                                               << "1234.5"
                                               << "$1234,50";
    // The minus belongs to the written number, so it follows the symbol that the pattern puts in
    // front.
    QTest::newRow("negative keeps its sign after the symbol") << "$%.2f"
                                                              << "$"
                                                              << "."
                                                              << ","
                                                              << "-1234"
                                                              << "$-1,234.00";
    // The minus must not count as a digit of the group, or the result would be "$-,123.00".
    QTest::newRow("negative three digits") << "$%.2f"
                                           << "$"
                                           << "."
                                           << ","
                                           << "-123"
                                           << "$-123.00";
    // An empty decimal point switches off the whole marking step, grouping included.
    QTest::newRow("no point: untouched despite a separator") << "$%.2f"
                                                             << "$"
                                                             << ""
                                                             << ","
                                                             << "1234.5"
                                                             << "$1234.50";
    QTest::newRow("symbol after the amount") << "%.2f €"
                                             << "€"
                                             << ","
                                             << "."
                                             << "1234567.5"
                                             << "1.234.567,50 €";
    // The symbol is one character long but absent from the text. Skipping one character anyway
    // would leave the leading 1 out of the grouping and give "1234,567.50".
    QTest::newRow("symbol set but not in the pattern") << "%.2f"
                                                       << "$"
                                                       << "."
                                                       << ","
                                                       << "1234567.5"
                                                       << "1,234,567.50";
    // The first stop in the text belongs to "Rs.", so the decimal stop has to be found in the
    // number itself.
    QTest::newRow("stop in the pattern's text") << "Rs.%.2f"
                                                << "Rs."
                                                << "."
                                                << ","
                                                << "1234567.5"
                                                << "Rs.1,234,567.50";
    // The stop at the end of the symbol must stay a stop while the one in the number becomes a
    // comma. The separator here is a space.
    QTest::newRow("text after the symbol") << "%.2f лв."
                                           << "лв."
                                           << ","
                                           << " "
                                           << "1234.5"
                                           << "1 234,50 лв.";
    // The zero for an unreadable amount keeps its stop although the market's point is a comma,
    // unlike the empty amount in the next row.
    QTest::newRow("not a number shows 0.00") << "$%.2f"
                                             << "$"
                                             << ","
                                             << "."
                                             << "abc"
                                             << "$0.00";
    // An empty amount counts as the number 0 and goes through the marking step, so it gets the
    // comma.
    QTest::newRow("empty amount is 0") << "$%.2f"
                                       << "$"
                                       << ","
                                       << "."
                                       << ""
                                       << "$0,00";
    QTest::newRow("empty pattern") << ""
                                   << "$"
                                   << ","
                                   << "."
                                   << "12"
                                   << "";
    // With both marks empty, this row and the next three show the formatter's output as it is. The
    // width of 5 includes the sign, so three zeros go between the minus and the 5.
    QTest::newRow("sign before zero padding") << "%05d"
                                              << ""
                                              << ""
                                              << ""
                                              << "-5"
                                              << "-0005";
    QTest::newRow("zero padding") << "%05d"
                                  << ""
                                  << ""
                                  << ""
                                  << "42"
                                  << "00042";
    QTest::newRow("plus flag") << "%+d"
                               << ""
                               << ""
                               << ""
                               << "42"
                               << "+42";
    // For text, the precision is the greatest number of characters kept.
    QTest::newRow("text precision") << "%.3s"
                                    << ""
                                    << ""
                                    << ""
                                    << "abcdef"
                                    << "abc";
    // The fraction is cut, not rounded: 1234.9 becomes 1234 and not 1235, and grouping follows.
    QTest::newRow("whole number drops the fraction") << "%d SAR"
                                                     << "SAR"
                                                     << "."
                                                     << ","
                                                     << "1234.9"
                                                     << "1,234 SAR";
}

// Sets all four market fields from the row before the call, because getLocaleCurrency takes just
// the amount.
void tst_CurrencyFormat::localeCurrency()
{
    QFETCH(QString, pattern);
    QFETCH(QString, symbol);
    QFETCH(QString, point);
    QFETCH(QString, separator);
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    Utils::currencyFormat = pattern;
    Utils::currencySymbol = symbol;
    Utils::decPoint = point;
    Utils::thousandSeparator = separator;
    QCOMPARE(Utils::getLocaleCurrency(amount), expected);
}

void tst_CurrencyFormat::conversions_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("expected");
    QTest::newRow("d cuts toward zero") << "%d" << QVariant(-3.9) << "-3";
    // 4294967297 is 2^32 + 1, so its low 32 bits hold 1.
    QTest::newRow("d wraps to 32 bits") << "%d" << QVariant(4294967297.0) << "1";
    // The text is read as the number 12.7 first and then cut like any other number.
    QTest::newRow("d of text") << "%i" << QVariant("12.7") << "12";
    // The precision counts digits without the sign, so 7 is filled to four digits and the minus
    // comes on top.
    QTest::newRow("d precision") << "%.4d" << QVariant(-7) << "-0007";
    // The precision makes 007, and the width of 6 is then filled with spaces because the zero flag
    // no longer counts.
    QTest::newRow("zero flag ignored with precision") << "%06.3d" << QVariant(7) << "   007";
    QTest::newRow("left aligned") << "[%-5d]" << QVariant(42) << "[42   ]";
    QTest::newRow("left wins over zero") << "[%-05d]" << QVariant(42) << "[42   ]";
    QTest::newRow("space flag has no effect") << "% d" << QVariant(42) << "42";
    // A second dash is no longer read as a flag. It becomes part of the width, which then pads
    // nothing.
    QTest::newRow("repeated flag starts the width") << "[%--5d]" << QVariant(1) << "[1]";
    // A negative number is taken modulo 2^32, so -1 becomes 4294967296 - 1.
    QTest::newRow("u of negative") << "%u" << QVariant(-1) << "4294967295";
    QTest::newRow("o") << "%o" << QVariant(8) << "10";
    QTest::newRow("o alternate") << "%#o" << QVariant(8) << "010";
    // The alternate form adds no prefix to zero, here and in the hexadecimal row below.
    QTest::newRow("o alternate of 0") << "%#o" << QVariant(0) << "0";
    QTest::newRow("x") << "%x" << QVariant(255) << "ff";
    QTest::newRow("X alternate") << "%#X" << QVariant(255) << "0XFF";
    // The width of 8 includes the prefix, which stays in front of the zeros: two characters for 0x
    // and six for 0000ff.
    QTest::newRow("x zero width with prefix") << "%#08x" << QVariant(255) << "0x0000ff";
    QTest::newRow("x alternate of 0") << "%#x" << QVariant(0) << "0";
    QTest::newRow("x space width") << "%6x" << QVariant(255) << "    ff";
    QTest::newRow("f default six decimals") << "%f" << QVariant(1.5) << "1.500000";
    QTest::newRow("f width") << "%8.2f" << QVariant(-3.14159) << "   -3.14";
    // With a precision given, the zero flag is ignored for f too, so the padding is spaces. C's
    // printf would write zeros here.
    QTest::newRow("f zero width") << "%08.2f" << QVariant(-3.14159) << "   -3.14";
    // Without a precision the zero flag does apply. The number 1.500000 takes eight characters and
    // the minus one, which leaves room for a single zero in the width of 10.
    QTest::newRow("f zero width no precision") << "%010f" << QVariant(-1.5) << "-01.500000";
    // The tie 2.25 rounds away from zero to 2.3, where C's printf commonly gives 2.2.
    QTest::newRow("f plus") << "%+.1F" << QVariant(2.25) << "+2.3";
    QTest::newRow("f alternate adds the point") << "%#.0f" << QVariant(3) << "3.";
    QTest::newRow("f of not a number") << "%.2f" << QVariant("x") << "NaN";
    // The argument is a character code, and 65 is the letter A.
    QTest::newRow("c") << "%c" << QVariant(65) << "A";
    QTest::newRow("c width") << "[%3c]" << QVariant(66) << "[  B]";
    QTest::newRow("s left width") << "[%-4s]" << QVariant("ab") << "[ab  ]";
    QTest::newRow("s width never cuts") << "%2s" << QVariant("abcd") << "abcd";
    // The doubled percent writes one percent sign and leaves the 5 for the %d that follows.
    QTest::newRow("percent takes no argument") << "100%% of %d" << QVariant(5) << "100% of 5";
    // An unfinished conversion is dropped without output, and the text before it is kept.
    QTest::newRow("pattern ends inside a conversion") << "abc %5" << QVariant(5) << "abc ";
    QTest::newRow("lone percent at the end") << "abc%" << QVariant(5) << "abc";
}

void tst_CurrencyFormat::conversions()
{
    QFETCH(QString, pattern);
    QFETCH(QVariant, argument);
    QFETCH(QString, expected);
    QCOMPARE(PrintfFormatter::format(pattern, {argument}), expected);
}

void tst_CurrencyFormat::formatSprintFResultKeepsItsRule_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("symbol in front") << "$"
                                     << ","
                                     << "."
                                     << "$1234567.89"
                                     << "$1.234.567,89";
    // The text is split at its stops and the first two pieces are used: 1 and 2 are joined by the
    // comma, and the 3 is lost.
    QTest::newRow("second stop dropped") << ""
                                         << ","
                                         << ""
                                         << "1.2.3"
                                         << "1,2";
    // Without a stop there is no decimal part, so no point is added.
    QTest::newRow("no stop") << ""
                             << ","
                             << ""
                             << "1234"
                             << "1234";
    // Called directly, the head is always the symbol's length, whatever the text holds there.
    QTest::newRow("head is the first characters") << "€"
                                                  << ","
                                                  << "."
                                                  << "1234567.50 €"
                                                  << "1234.567,50 €";
}

// Calls the marking step on text that is already formatted. With the symbol "€", the text
// "1234567.50 €" is split after one character: the head "1" is set aside, "234567" is grouped to
// "234.567", and joining them gives "1234.567,50 €".
void tst_CurrencyFormat::formatSprintFResultKeepsItsRule()
{
    QFETCH(QString, symbol);
    QFETCH(QString, point);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Utils::currencySymbol = symbol;
    Utils::decPoint = point;
    Utils::thousandSeparator = separator;
    QCOMPARE(Utils::formatSprintFResult(text), expected);
}

void tst_CurrencyFormat::thousandSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("seven digits") << "1234567"
                                  << "1,234,567";
    QTest::newRow("minus stays in front") << "-1234"
                                          << "-1,234";
    QTest::newRow("three digits") << "123"
                                  << "123";
    // Runs of digits are grouped independently of each other, so 12 stays short, and a letter
    // directly before a run does not stop it from being grouped.
    QTest::newRow("every run of digits") << "12 1234567 x98765"
                                         << "12 1,234,567 x98,765";
}

// The separator is passed in, so this step works without the market fields.
void tst_CurrencyFormat::thousandSeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Utils::applyThousandSeparator(text, QStringLiteral(",")), expected);
}

void tst_CurrencyFormat::numberAmount()
{
    Utils::currencyFormat = QStringLiteral("$%.2f");
    Utils::currencySymbol = QStringLiteral("$");
    Utils::decPoint = QStringLiteral(".");
    Utils::thousandSeparator = QStringLiteral(",");
    QCOMPARE(Utils::getLocaleCurrency(1234.5), QStringLiteral("$1,234.50"));
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3, and the pattern's two decimals
    // must hide the difference.
    QCOMPARE(Utils::getLocaleCurrency(0.1 + 0.2), QStringLiteral("$0.30"));
}

QTEST_GUILESS_MAIN(tst_CurrencyFormat)
#include "tst_CurrencyFormat.moc"
