/*
 * Checks Money, an amount kept as a whole number of ten-thousandths, from reading to display.
 * Amounts enter as gateway JSON, decimal texts, doubles, minor units or typed texts; they are then
 * added, multiplied, compared, rounded and shown through Utils::getLocaleCurrency. An input that
 * is no amount becomes an invalid Money carrying an error, and arithmetic passes that error on.
 * The market's format lives in four static texts of Utils, which useMarket() fills from a packaged
 * answer or a test sets directly, and cleanup() empties them after each row. The market must be
 * set before the formatter is called.
 */
#include "core/utils/Money.h"
#include "core/utils/Utils.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(Money::Error)

// Failure messages name the amounts.
char* toString(const Money& amount)
{
    // QCOMPARE frees the returned text with delete[], so it has to be a copy made by qstrdup. An
    // invalid amount has a null text and is named by a word instead.
    return qstrdup(amount.isValid() ? qPrintable(amount.toText()) : "invalid");
}

namespace {
struct MarketFormat {
    QString currencyFormat;
    QString currencySymbol;
    QString decPoint;
    QString thousandSeparator;
};

// The currency settings of a packaged market answer, as the configuration model pushes them.
MarketFormat marketFormat(const QString& market)
{
    const QString file = market == QLatin1String("UK")
                             ? QStringLiteral("getAppConfig.json")
                             : QStringLiteral("markets/getAppConfig_%1.json").arg(market);
    QFile json(QStringLiteral(BEXA_SOURCE_DIR "/assets/json/") + file);
    // Stops the whole run. With empty settings instead, the later comparisons would fail for a
    // reason that has nothing to do with Money.
    if (!json.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(json.fileName()));
    // value() on a missing key gives undefined and toObject() turns that into an empty object, so
    // a changed nesting in the answer shows up as empty settings and not as an error here.
    const QJsonObject config = QJsonDocument::fromJson(json.readAll())
                                   .object()
                                   .value(u"getAppConfigResp")
                                   .toObject()
                                   .value(u"appConfig")
                                   .toObject();
    return {config.value(u"currencyFormat").toString(), config.value(u"currencySymbol").toString(),
            config.value(u"decPoint").toString(), config.value(u"thousandSeparator").toString()};
}

// Sets all four together, since a mark left from another market would mix two formats.
void useMarket(const QString& market)
{
    const MarketFormat format = marketFormat(market);
    Utils::currencyFormat = format.currencyFormat;
    Utils::currencySymbol = format.currencySymbol;
    Utils::decPoint = format.decPoint;
    Utils::thousandSeparator = format.thousandSeparator;
}

// Wraps the value in a list because QJsonDocument takes no bare scalar at the top. Any JSON value
// may be passed, which the error rows use for null, true and {}.
Money fromGateway(const QByteArray& number)
{
    return Money::fromJson(QJsonDocument::fromJson("[" + number + "]").array().at(0));
}

// The greatest qint64 as units of 0.0001, that is 922337203685477.5807.
const Money LARGEST = Money::fromUnits(std::numeric_limits<qint64>::max());
} // namespace

// Exact amounts: gateway numbers by their digits, exact arithmetic, rounding half away from
// zero, typed texts in the market's format, the currency formatter on the exact digits.
class tst_Money : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void gatewayNumbersSumAndMultiplyExactly_data();
    void gatewayNumbersSumAndMultiplyExactly();
    void valuesThatAreNoAmountAreErrors_data();
    void valuesThatAreNoAmountAreErrors();
    void overflowIsAnErrorThatStays();
    void invalidAmountsAreUnordered();
    void minorUnits_data();
    void minorUnits();
    void roundsHalfAwayFromZero_data();
    void roundsHalfAwayFromZero();
    void typedTextInTheMarketsFormat_data();
    void typedTextInTheMarketsFormat();
    void marketFormatTakesTheCurrencysDecimals();
    void shownAmountsTypeBackToTheSameValue();
    void formatsLikeTodaysFormatterWhereADoubleIsExact_data();
    void formatsLikeTodaysFormatterWhereADoubleIsExact();
    void formatsExactlyWhereADoubleWasNot_data();
    void formatsExactlyWhereADoubleWasNot();
    void otherConversionsReadTheDecimalText_data();
    void otherConversionsReadTheDecimalText();
    void qmlShowsTextAndComparesValue();
};

void tst_Money::cleanup()
{
    Utils::currencyFormat.clear();
    Utils::currencySymbol.clear();
    Utils::decPoint.clear();
    Utils::thousandSeparator.clear();
}

// Numbers are written as JSON list members, so a row can hold several. The expected texts have no
// trailing zeros, since toText() drops them.
void tst_Money::gatewayNumbersSumAndMultiplyExactly_data()
{
    QTest::addColumn<QByteArray>("numbers");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("difference");
    QTest::newRow("19.99") << QByteArray("19.99") << 3 << "19.99"
                           << "59.97"
                           << "19.99";
    // In doubles this sum is 0.30000000000000004. As units it is 1000 + 2000 = 3000, shown as 0.3.
    QTest::newRow("0.1 + 0.2") << QByteArray("0.1, 0.2") << 3 << "0.3"
                               << "0.9"
                               << "-0.1";
    // Each number is exactly one unit: the sum is 3 units, times 7 gives 21 or 0.0021, and 1 - 1 -
    // 1 leaves -1 unit.
    QTest::newRow("1e-4") << QByteArray("1e-4, 1e-4, 1e-4") << 7 << "0.0003"
                          << "0.0021"
                          << "-0.0001";
    QTest::newRow("12345678.9") << QByteArray("12345678.9, 0.1") << 1000 << "12345679"
                                << "12345679000"
                                << "12345678.8";
    QTest::newRow("negative") << QByteArray("-19.99, 5.01") << 2 << "-14.98"
                              << "-29.96"
                              << "-25";
    QTest::newRow("zero") << QByteArray("0, -0") << 5 << "0"
                          << "0"
                          << "0";
    // The difference is 19.99 less nine times 19.99: 19.99 - 179.91 = -159.92.
    QTest::newRow("ten lines of 19.99 (199.89999999999998 in doubles)")
        << QByteArray("19.99,19.99,19.99,19.99,19.99,19.99,19.99,19.99,19.99,19.99") << 1 << "199.9"
        << "199.9"
        << "-159.92";
    // Amounts may arrive as JSON texts with blanks around them and an exponent: 19.99 + 1500 =
    // 1519.99.
    QTest::newRow("numeric texts by their digits")
        << QByteArray("\"19.990\", \" 1.5e+3 \"") << 2 << "1519.99"
        << "3039.98"
        << "-1480.01";
}

// Sum: every number added; product: the sum times the quantity; difference: the first number
// less all the others.
void tst_Money::gatewayNumbersSumAndMultiplyExactly()
{
    QFETCH(QByteArray, numbers);
    QFETCH(int, quantity);
    QFETCH(QString, sum);
    QFETCH(QString, product);
    QFETCH(QString, difference);
    const QJsonArray values = QJsonDocument::fromJson("[" + numbers + "]").array();
    // A default Money is a valid zero, which makes it a fit start for a sum. The difference starts
    // from the first value instead, so the loop subtracts only from the second on.
    Money total;
    Money rest = Money::fromJson(values.first());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const Money amount = Money::fromJson(values.at(i));
        QVERIFY(amount.isValid());
        total += amount;
        if (i > 0)
            rest -= amount;
    }
    QCOMPARE(total.toText(), sum);
    QCOMPARE(total, Money::fromDecimalText(sum));
    QCOMPARE((total * quantity).toText(), product);
    QCOMPARE(quantity * total, total * quantity);
    QCOMPARE(rest.toText(), difference);
    // What is stored and sent reads back as the same amount.
    QCOMPARE(Money::fromJson(total.toJson()), total);
    QCOMPARE(Money::fromDecimalText(total.toText()), total);
}

void tst_Money::valuesThatAreNoAmountAreErrors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Money::Error>("error");
    QTest::newRow("null") << QByteArray("null") << Money::Error::NotANumber;
    QTest::newRow("flag") << QByteArray("true") << Money::Error::NotANumber;
    QTest::newRow("object") << QByteArray("{}") << Money::Error::NotANumber;
    QTest::newRow("list") << QByteArray("[1]") << Money::Error::NotANumber;
    QTest::newRow("letters") << QByteArray("\"12a\"") << Money::Error::NotANumber;
    QTest::newRow("Infinity as text") << QByteArray("\"Infinity\"") << Money::Error::NotANumber;
    QTest::newRow("hexadecimal text") << QByteArray("\"0x10\"") << Money::Error::NotANumber;
    QTest::newRow("empty text") << QByteArray("\"\"") << Money::Error::Empty;
    // Digits beyond the fourth decimal are refused and not rounded away, so no part of an amount
    // is lost unseen.
    QTest::newRow("five decimals") << QByteArray("0.12345") << Money::Error::TooManyDecimals;
    QTest::newRow("1e-5") << QByteArray("1e-5") << Money::Error::TooManyDecimals;
    QTest::newRow("1e300") << QByteArray("1e300") << Money::Error::OutOfRange;
    QTest::newRow("past the range by one unit")
        << QByteArray("\"922337203685477.5808\"") << Money::Error::OutOfRange;
    // The exponent itself is too large for a 32-bit integer and still has to be reported as out of
    // range.
    QTest::newRow("huge exponent text")
        << QByteArray("\"1e999999999999\"") << Money::Error::OutOfRange;
}

void tst_Money::valuesThatAreNoAmountAreErrors()
{
    QFETCH(QByteArray, json);
    QFETCH(Money::Error, error);
    const Money amount = fromGateway(json);
    QVERIFY(!amount.isValid());
    QCOMPARE(amount.error(), error);
    QVERIFY(amount.toText().isNull());
    QVERIFY(amount.toJson().isNull());
    QCOMPARE(amount.toDouble(), 0.0);
    // An error is never lost in a total.
    QCOMPARE((Money::fromDecimalText(u"5") + amount).error(), error);
    QCOMPARE((amount - Money::fromDecimalText(u"5")).error(), error);
    QCOMPARE((amount * 2).error(), error);
    QCOMPARE(Money::fromNumber(qQNaN()).error(), Money::Error::NotANumber);
    QCOMPARE(Money::fromNumber(qInf()).error(), Money::Error::OutOfRange);
    // Trailing zeros beyond the fourth decimal are not digits that would be lost.
    QCOMPARE(Money::fromDecimalText(u"1.00000000").toText(), QStringLiteral("1"));
    // Decimals are counted after the exponent is applied: five are written, but 0.00001e1 is
    // 0.0001 and fits.
    QCOMPARE(Money::fromDecimalText(u"0.00001e1").toText(), QStringLiteral("0.0001"));
}

void tst_Money::overflowIsAnErrorThatStays()
{
    const Money unit = Money::fromUnits(1);
    QCOMPARE(LARGEST.toText(), QStringLiteral("922337203685477.5807"));
    QCOMPARE((LARGEST + unit).error(), Money::Error::OutOfRange);
    // One unit below -LARGEST would still fit a qint64, as its minimum. The range is kept
    // symmetric, so the minimum is refused here and in fromUnits(), and negating a valid amount
    // cannot overflow.
    QCOMPARE((-LARGEST - unit).error(), Money::Error::OutOfRange);
    QCOMPARE((LARGEST * 2).error(), Money::Error::OutOfRange);
    QCOMPARE((-LARGEST * 2).error(), Money::Error::OutOfRange);
    QCOMPARE(Money::fromUnits(std::numeric_limits<qint64>::min()).error(),
             Money::Error::OutOfRange);
    // Rounding up needs 9223372036854780000 units, more than a qint64 holds, so rounded() fails.
    // toFixed() returns text and can still show the rounded figure.
    QCOMPARE(LARGEST.rounded(0).error(), Money::Error::OutOfRange);
    QCOMPARE(LARGEST.toFixed(0), QStringLiteral("922337203685478"));
    QCOMPARE((-LARGEST).toFixed(2), QStringLiteral("-922337203685477.58"));
    Money total = LARGEST;
    // Once past the range the total stays invalid; taking the same unit off again does not bring
    // the old value back.
    total += unit;
    total -= unit;
    QVERIFY(!total.isValid());
    QCOMPARE(total.error(), Money::Error::OutOfRange);
}

void tst_Money::invalidAmountsAreUnordered()
{
    const Money invalid = Money::fromDecimalText(u"abc");
    const Money zero;
    // Every ordering against an invalid amount is false, so a condition such as a > b cannot be
    // rewritten as !(a <= b) unless both amounts are valid.
    QVERIFY(!(invalid < zero) && !(invalid > zero) && !(invalid <= zero) && !(invalid >= zero));
    QVERIFY(invalid != zero);
    // Invalid amounts can equal each other, unlike two NaN doubles.
    QVERIFY(invalid == Money::fromNumber(qQNaN()));
    QVERIFY(Money::fromDecimalText(u"-0.0001") < zero);
    QVERIFY(Money::fromDecimalText(u"19.99") > Money::fromDecimalText(u"19.9899"));
    QCOMPARE(Money::fromDecimalText(u"-0"), zero);
}

// The decimals column says how many digits of the whole number are the fraction: 1999 with 2 is
// 19.99, 1005 with 3 is 1.005, and with 0 nothing is divided.
void tst_Money::minorUnits_data()
{
    QTest::addColumn<qint64>("minorUnits");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Money::Error>("error");
    QTest::newRow("cents") << qint64(1999) << 2 << "19.99" << Money::Error::None;
    QTest::newRow("negative cents") << qint64(-5) << 2 << "-0.05" << Money::Error::None;
    QTest::newRow("whole units") << qint64(42) << 0 << "42" << Money::Error::None;
    QTest::newRow("thousandths") << qint64(1005) << 3 << "1.005" << Money::Error::None;
    // The fifth decimal has no unit to go to, so the amount is refused instead of becoming zero.
    QTest::newRow("finer than Money")
        << qint64(1) << 5 << QString() << Money::Error::TooManyDecimals;
    // Two decimals have to be scaled by 100 to reach units, which would take the greatest qint64
    // out of range.
    QTest::newRow("overflow") << std::numeric_limits<qint64>::max() << 2 << QString()
                              << Money::Error::OutOfRange;
}

void tst_Money::minorUnits()
{
    QFETCH(qint64, minorUnits);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(Money::Error, error);
    const Money amount = Money::fromMinorUnits(minorUnits, decimals);
    QCOMPARE(amount.error(), error);
    QCOMPARE(amount.toText(), text);
}

void tst_Money::roundsHalfAwayFromZero_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("rounded");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("1.005") << "1.005" << 2 << "1.01"
                           << "1.01";
    QTest::newRow("-1.005") << "-1.005" << 2 << "-1.01"
                            << "-1.01";
    QTest::newRow("2.675") << "2.675" << 2 << "2.68"
                           << "2.68";
    QTest::newRow("-2.675") << "-2.675" << 2 << "-2.68"
                            << "-2.68";
    // The dropped digits are 49 of 100, below half. rounded() gives 1, which toText() writes
    // without decimals, while toFixed() writes the two asked for.
    QTest::newRow("1.0049 stays down") << "1.0049" << 2 << "1"
                                       << "1.00";
    QTest::newRow("-1.0049 stays down") << "-1.0049" << 2 << "-1"
                                        << "-1.00";
    QTest::newRow("0.5 to whole") << "0.5" << 0 << "1"
                                  << "1";
    QTest::newRow("-0.5 to whole") << "-0.5" << 0 << "-1"
                                   << "-1";
    QTest::newRow("1.0005 to three") << "1.0005" << 3 << "1.001"
                                     << "1.001";
    // Zero units carry no sign, so the rounded result loses the minus. The currency formatter
    // differs: it shows -0.001 as -0.00.
    QTest::newRow("-0.004 to zero has no sign") << "-0.004" << 2 << "0"
                                                << "0.00";
    // Asking for more than four decimals changes nothing in the value; toFixed() fills up with
    // zeros.
    QTest::newRow("more decimals than Money holds") << "1.5" << 6 << "1.5"
                                                    << "1.500000";
}

void tst_Money::roundsHalfAwayFromZero()
{
    QFETCH(QString, amount);
    QFETCH(int, decimals);
    QFETCH(QString, rounded);
    QFETCH(QString, fixed);
    const Money money = Money::fromDecimalText(amount);
    QCOMPARE(money.rounded(decimals).toText(), rounded);
    QCOMPARE(money.toFixed(decimals), fixed);
    // Rounding from a gateway number gives the same digits: 1.005 is not 1.00499999999999989.
    QCOMPARE(Money::fromNumber(amount.toDouble()).toFixed(decimals), fixed);
}

// Each row is read in one market's format. A refused form, too many decimals, an empty field and a
// figure beyond the range have separate errors, so a caller can tell them apart.
void tst_Money::typedTextInTheMarketsFormat_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Money::Error>("error");
    const auto ok = Money::Error::None;
    const auto refused = Money::Error::NotANumber;
    const auto tooFine = Money::Error::TooManyDecimals;
    QTest::newRow("UK grouped") << "UK"
                                << "1,234.56"
                                << "1234.56" << ok;
    QTest::newRow("UK ungrouped, blanks around") << "UK"
                                                 << "  1234.5 "
                                                 << "1234.5" << ok;
    QTest::newRow("UK negative, seven digits") << "UK"
                                               << "-1,234,567.05"
                                               << "-1234567.05" << ok;
    // A point may start the number but not end it: .5 is taken, 12. is refused below.
    QTest::newRow("UK leading point") << "UK"
                                      << ".5"
                                      << "0.5" << ok;
    // With UK marks the comma after the point cannot be a separator, so the text is refused as a
    // whole instead of being read in another market's form.
    QTest::newRow("UK French form") << "UK"
                                    << "1.234,56" << QString() << refused;
    QTest::newRow("UK three decimals") << "UK"
                                       << "12.345" << QString() << tooFine;
    // Every group after a separator needs three digits, and the first may have one to three, so
    // 1,23 and 1234,567 both fail; leaving all separators out is fine.
    QTest::newRow("UK bad grouping") << "UK"
                                     << "1,23" << QString() << refused;
    QTest::newRow("UK group of four") << "UK"
                                      << "1234,567" << QString() << refused;
    QTest::newRow("UK separator first") << "UK"
                                        << ",123" << QString() << refused;
    QTest::newRow("UK separator before the point") << "UK"
                                                   << "1,234,.5" << QString() << refused;
    QTest::newRow("UK trailing point") << "UK"
                                       << "12." << QString() << refused;
    QTest::newRow("UK letters") << "UK"
                                << "12a" << QString() << refused;
    QTest::newRow("UK symbol") << "UK"
                               << "£12" << QString() << refused;
    QTest::newRow("UK exponent") << "UK"
                                 << "1e3" << QString() << refused;
    QTest::newRow("UK plus sign") << "UK"
                                  << "+12" << QString() << refused;
    QTest::newRow("UK sign alone") << "UK"
                                   << "-" << QString() << refused;
    QTest::newRow("UK empty") << "UK"
                              << "" << QString() << Money::Error::Empty;
    QTest::newRow("UK blanks only") << "UK"
                                    << " \t " << QString() << Money::Error::Empty;
    QTest::newRow("UK beyond the range")
        << "UK"
        << "1,000,000,000,000,000" << QString() << Money::Error::OutOfRange;
    QTest::newRow("FR grouped") << "FR"
                                << "1 234,56"
                                << "1234.56" << ok;
    // U+00A0 and U+202F both stand for the blank that separates groups, even mixed in one number.
    QTest::newRow("FR no-break blanks") << "FR"
                                        << "1\u00A0234\u202F567,5"
                                        << "1234567.5" << ok;
    QTest::newRow("FR English form") << "FR"
                                     << "1,234.56" << QString() << refused;
    // Not read as 12.5 and not as 125: a foreign mark refuses the whole text.
    QTest::newRow("FR stop as point") << "FR"
                                      << "12.5" << QString() << refused;
    QTest::newRow("FR three decimals") << "FR"
                                       << "12,345" << QString() << tooFine;
    QTest::newRow("RU grouped") << "RU"
                                << "12 345 678,9"
                                << "12345678.9" << ok;
    QTest::newRow("RU two blanks") << "RU"
                                   << "12  345,00" << QString() << refused;
    QTest::newRow("EG Arabic-Indic digits and signs") << "EG"
                                                      << "١٬٢٣٤٫٥٦"
                                                      << "1234.56" << ok;
    // U+200F is an invisible right-to-left mark, trimmed from the ends like a blank.
    QTest::newRow("EG ungrouped, direction marks around") << "EG"
                                                          << "\u200F١٢٣٤٫٥\u200F"
                                                          << "1234.5" << ok;
    QTest::newRow("EG ASCII digits with the Arabic signs") << "EG"
                                                           << "1٬234٫56"
                                                           << "1234.56" << ok;
    QTest::newRow("EG negative") << "EG"
                                 << "-٠٫٠٥"
                                 << "-0.05" << ok;
    // An Arabic-Indic 1 is followed by an ASCII 2. Either system is taken in this market, but one
    // number must keep to one.
    QTest::newRow("EG mixed digit systems") << "EG"
                                            << "١2٫٥" << QString() << refused;
    QTest::newRow("EG three decimals") << "EG"
                                       << "١٢٫٣٤٥" << QString() << tooFine;
    QTest::newRow("EG stop as point") << "EG"
                                      << "12.5" << QString() << refused;
    QTest::newRow("EG Arabic letters") << "EG"
                                       << "١٢ ج.م." << QString() << refused;
    // Typed digits do not depend on the marks: this market has ASCII marks and still takes both
    // Arabic digit sets.
    QTest::newRow("AE Arabic-Indic digits, ASCII signs") << "AE"
                                                         << "١,٢٣٤.٥٦"
                                                         << "1234.56" << ok;
    QTest::newRow("AE extended Arabic-Indic digits") << "AE"
                                                     << "۱۲.۵"
                                                     << "12.5" << ok;
    QTest::newRow("AE ASCII") << "AE"
                              << "1,234.5"
                              << "1234.5" << ok;
}

void tst_Money::typedTextInTheMarketsFormat()
{
    QFETCH(QString, market);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(Money::Error, error);
    useMarket(market);
    const Money amount = Money::fromTypedText(typed, Money::Format::market());
    QCOMPARE(amount.error(), error);
    QCOMPARE(amount.toText(), value);
}

void tst_Money::marketFormatTakesTheCurrencysDecimals()
{
    useMarket(QStringLiteral("UK"));
    QCOMPARE(Money::Format::market().decimals, 2);
    Utils::currencyFormat = QStringLiteral("%d SAR");
    QCOMPARE(Money::Format::market().decimals, 0);
    QCOMPARE(Money::fromTypedText(u"12", Money::Format::market()).toText(), QStringLiteral("12"));
    QCOMPARE(Money::fromTypedText(u"12.5", Money::Format::market()).error(),
             Money::Error::TooManyDecimals);
    // %% is a literal percent sign and must be skipped in the search for the conversion that holds
    // the precision.
    Utils::currencyFormat = QStringLiteral("%% %.3f");
    QCOMPARE(Money::Format::market().decimals, 3);
    QCOMPARE(Money::fromTypedText(u"1.005", Money::Format::market()).toText(),
             QStringLiteral("1.005"));
    // Finer than Money holds: the typed decimals stop at Money's.
    Utils::currencyFormat = QStringLiteral("%f");
    // %f means six decimals by default, more than the four that Money keeps.
    QCOMPARE(Money::Format::market().decimals, Money::DECIMALS);
    QCOMPARE(Money::fromTypedText(u"0.00001", Money::Format::market()).error(),
             Money::Error::TooManyDecimals);
    Utils::currencyFormat = QStringLiteral("%s");
    QCOMPARE(Money::Format::market().decimals, Money::DECIMALS);
    // An empty decimal point leaves the number's own ".".
    Utils::decPoint.clear();
    QCOMPARE(Money::fromTypedText(u"1,234.5", Money::Format::market()).toText(),
             QStringLiteral("1234.5"));
}

// What the formatter shows, without its symbol, is what a user may type back.
void tst_Money::shownAmountsTypeBackToTheSameValue()
{
    const QStringList amounts{QStringLiteral("1234567.891"), QStringLiteral("-1000"),
                              QStringLiteral("0.005"), QStringLiteral("999.999"),
                              QStringLiteral("123456789012.34")};
    for (const char* market : {"UK", "FR", "RU", "EG", "AE"}) {
        useMarket(QString::fromLatin1(market));
        // Set after useMarket(), which would overwrite it. The pattern has no symbol and keeps the
        // market's marks and digits.
        Utils::currencyFormat = QStringLiteral("%.2f");
        for (const QString& text : amounts) {
            const Money amount = Money::fromDecimalText(text);
            const QString shown = Utils::getLocaleCurrency(amount);
            // Display rounds to two decimals, so the typed value equals the rounded amount:
            // 1234567.891 comes back as 1234567.89, and 999.999 becomes 1000 and gains a
            // separator.
            QCOMPARE(Money::fromTypedText(shown, Money::Format::market()), amount.rounded(2));
        }
    }
}

void tst_Money::formatsLikeTodaysFormatterWhereADoubleIsExact_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");
    // 0.125 is exactly one eighth in binary, so the half reaches 0.13 through a double as well as
    // through the digits. The expected lists below follow the order of these seven amounts and are
    // matched by position.
    const QStringList amounts{QStringLiteral("1234567.5"), QStringLiteral("-1234.25"),
                              QStringLiteral("0"),         QStringLiteral("0.125"),
                              QStringLiteral("-0.125"),    QStringLiteral("999.75"),
                              QStringLiteral("-0.001")};
    // The sign stands directly before the digits, after a leading symbol. -0.001 keeps its minus
    // though every digit shown is zero.
    const QStringList uk{"£1,234,567.50", "£-1,234.25", "£0.00", "£0.13",
                         "£-0.13",        "£999.75",    "£-0.00"};
    const QStringList fr{"1 234 567,50 €", "-1 234,25 €", "0,00 €", "0,13 €",
                         "-0,13 €",        "999,75 €",    "-0,00 €"};
    const QStringList ru{"1 234 567,50 ₽", "-1 234,25 ₽", "0,00 ₽", "0,13 ₽",
                         "-0,13 ₽",        "999,75 ₽",    "-0,00 ₽"};
    // Egypt in Arabic marks its amounts with the Arabic signs, so its digits are Arabic-Indic
    // too; in English it has Latin marks and digits.
    const QStringList eg{"١٬٢٣٤٬٥٦٧٫٥٠ ج.م.", "-١٬٢٣٤٫٢٥ ج.م.", "٠٫٠٠ ج.م.", "٠٫١٣ ج.م.",
                         "-٠٫١٣ ج.م.",        "٩٩٩٫٧٥ ج.م.",    "-٠٫٠٠ ج.م."};
    // Each expected text starts with U+200E, an invisible left-to-right mark; without it the
    // comparison fails though the text looks the same.
    const QStringList egEnglish{
        "\u200e1,234,567.50 ج.م.", "\u200e-1,234.25 ج.م.", "\u200e0.00 ج.م.", "\u200e0.13 ج.م.",
        "\u200e-0.13 ج.م.",        "\u200e999.75 ج.م.",    "\u200e-0.00 ج.م."};
    const QStringList ae{"1,234,567.50 د.إ", "-1,234.25 د.إ", "0.00 د.إ", "0.13 د.إ",
                         "-0.13 د.إ",        "999.75 د.إ",    "-0.00 د.إ"};
    const QStringList br{"R$ 1.234.567,50", "R$ -1.234,25", "R$ 0,00", "R$ 0,13",
                         "R$ -0,13",        "R$ 999,75",    "R$ -0,00"};
    const QList<QPair<QString, QStringList>> markets{{"UK", uk}, {"FR", fr},           {"RU", ru},
                                                     {"EG", eg}, {"EG_en", egEnglish}, {"AE", ae},
                                                     {"BR", br}};
    for (const auto& [market, expected] : markets) {
        // Seven markets by seven amounts give 49 rows, each named after both so that a failure
        // points to its pair.
        for (qsizetype i = 0; i < amounts.size(); ++i)
            QTest::addRow("%s %s", qPrintable(market), qPrintable(amounts.at(i)))
                << market << amounts.at(i) << expected.at(i);
    }
}

void tst_Money::formatsLikeTodaysFormatterWhereADoubleIsExact()
{
    QFETCH(QString, market);
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    useMarket(market);
    QCOMPARE(Utils::getLocaleCurrency(amount), expected);
    QCOMPARE(Utils::getLocaleCurrency(Money::fromDecimalText(amount)), expected);
    QCOMPARE(Money::fromDecimalText(amount).toLocaleCurrency(), expected);
}

void tst_Money::formatsExactlyWhereADoubleWasNot_data()
{
    QTest::addColumn<QString>("market");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("throughADouble");
    // The double nearest to 1.005 lies just below it, so rounding the double gives 1.00. Money
    // works from the decimal digits and rounds the half up to 1.01.
    QTest::newRow("UK 1.005") << "UK"
                              << "1.005"
                              << "£1.01"
                              << "£1.00";
    QTest::newRow("UK -1.005") << "UK"
                               << "-1.005"
                               << "£-1.01"
                               << "£-1.00";
    QTest::newRow("FR 2.675") << "FR"
                              << "2.675"
                              << "2,68 €"
                              << "2,67 €";
    QTest::newRow("RU 12345.675") << "RU"
                                  << "12345.675"
                                  << "12 345,68 ₽"
                                  << "12 345,67 ₽";
    QTest::newRow("EG 8.325") << "EG"
                              << "8.325"
                              << "٨٫٣٣ ج.م."
                              << "٨٫٣٢ ج.م.";
    QTest::newRow("AE -0.285") << "AE"
                               << "-0.285"
                               << "-0.29 د.إ"
                               << "-0.28 د.إ";
}

void tst_Money::formatsExactlyWhereADoubleWasNot()
{
    QFETCH(QString, market);
    QFETCH(QString, amount);
    QFETCH(QString, exact);
    QFETCH(QString, throughADouble);
    useMarket(market);
    // The amount does pass through a double here, yet fromNumber() recovers its decimal digits,
    // 1.005 in the first row, and so gets the exact half back.
    QCOMPARE(Utils::getLocaleCurrency(Money::fromNumber(amount.toDouble())), exact);
    // The overloads not yet moved keep their behaviour.
    QCOMPARE(Utils::getLocaleCurrency(amount.toDouble()), throughADouble);
    // The text overload gives the same figure as the double one, so passing a text does not by
    // itself save the digits.
    QCOMPARE(Utils::getLocaleCurrency(amount), throughADouble);
}

void tst_Money::otherConversionsReadTheDecimalText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");
    // %d drops the fraction without rounding, so -12.99 shows -12 and not -13.
    QTest::newRow("whole number cuts toward zero") << "%d SAR"
                                                   << "-12.99"
                                                   << "-12 SAR";
    QTest::newRow("zero padding") << "%05d"
                                  << "42.5"
                                  << "00042";
    QTest::newRow("text") << "%s"
                          << "19.990"
                          << "19.99";
    // The figure +1.01 has five characters, and the width of ten adds five blanks in front.
    QTest::newRow("plus flag and width") << "%+10.2f"
                                         << "1.005"
                                         << "     +1.01";
    // Without a precision %f writes six decimals. -2.000500 has nine characters, and the one zero
    // of padding goes between the sign and the digits.
    QTest::newRow("zero padded real") << "%010f"
                                      << "-2.0005"
                                      << "-02.000500";
    // A precision switches zero padding off in this formatter, whereas C's printf would still pad
    // a real with zeros. -2.001 has six characters, so four blanks precede it.
    QTest::newRow("precision and zero flag pad with blanks") << "%010.3f"
                                                             << "-2.0005"
                                                             << "    -2.001";
    // Display has no form for an error: an invalid amount looks like zero, so a caller that must
    // tell them apart has to ask isValid().
    QTest::newRow("invalid amount shows 0.00") << "£%.2f"
                                               << "abc"
                                               << "£0.00";
    QTest::newRow("invalid amount, whole-number pattern") << "%d SAR"
                                                          << "abc"
                                                          << "0 SAR";
}

void tst_Money::otherConversionsReadTheDecimalText()
{
    QFETCH(QString, pattern);
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    // Only the pattern is set. The marks are empty after cleanup(), so the point stays and no
    // groups are separated.
    Utils::currencyFormat = pattern;
    QCOMPARE(Utils::getLocaleCurrency(Money::fromDecimalText(amount)), expected);
}

void tst_Money::qmlShowsTextAndComparesValue()
{
    useMarket(QStringLiteral("FR"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Bexa.Core\nQtObject {\n"
                      "    property money amount\n"
                      "    property money limit\n"
                      "    readonly property string shown: amount.text\n"
                      "    readonly property bool overLimit: amount.value > limit.value\n"
                      "    readonly property bool valid: amount.valid\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/MoneyProbe.qml")));
    // The caller owns the created object. unique_ptr deletes it before the component and the
    // engine, which were declared earlier and go out of scope later. A failed creation gives null,
    // checked next with the component's errors.
    std::unique_ptr<QObject> probe(component.createWithInitialProperties(
        {{QStringLiteral("amount"), QVariant::fromValue(Money::fromDecimalText(u"1234.565"))},
         {QStringLiteral("limit"), QVariant::fromValue(Money::fromDecimalText(u"1000"))}}));
    QVERIFY2(probe, qPrintable(component.errorString()));
    // The text is the formatted amount, rounded to two decimals, while the property read below
    // still holds the exact 1234.565.
    QCOMPARE(probe->property("shown").toString(), QStringLiteral("1 234,57 €"));
    QVERIFY(probe->property("overLimit").toBool());
    QVERIFY(probe->property("valid").toBool());
    QCOMPARE(probe->property("amount").value<Money>(), Money::fromDecimalText(u"1234.565"));

    // Writing the property makes the bindings on it run again. The invalid amount shows 0.00 with
    // a plain point even in the French format, and its value is not above the limit.
    probe->setProperty("amount", QVariant::fromValue(Money::fromDecimalText(u"x")));
    QCOMPARE(probe->property("shown").toString(), QStringLiteral("0.00 €"));
    QVERIFY(!probe->property("overLimit").toBool());
    QVERIFY(!probe->property("valid").toBool());
}

QTEST_GUILESS_MAIN(tst_Money)
#include "tst_Money.moc"
