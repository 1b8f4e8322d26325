/*
 * Reads amounts from text, JSON or doubles into a whole count of ten-thousandths, computes with
 * that count, and writes it back as text. Doubles and decimal texts pass through
 * fromDecimalText(), typed ones through fromTypedText(), and both end in fromDigits(), which does
 * the scaling. Each new count is stored by fromUnits(), most often by way of checked(), so
 * overflow becomes an OutOfRange amount instead of a wrapped number. Arithmetic hands an invalid
 * operand on unchanged.
 */
#include "Money.h"

#include "core/records/JsConv.h"
#include "Utils.h"

#include <cmath>
#include <limits>

namespace {
// Past this an exponent only decides between zero and out of range.
constexpr qint64 MAX_EXPONENT = 100000;
constexpr int MAX_FIXED_DECIMALS = 20;
// A count of ten-thousandths has at most this many digits.
constexpr qsizetype MAX_DIGITS = 19;

// Has no overflow check, so the exponent must stay at 18 or below. fromDigits() keeps to this
// because it has at least one digit, and digits and zeros together are at most 19.
qint64 powerOfTen(qint64 exponent)
{
    qint64 result = 1;
    for (qint64 i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// None stands until the first digit is read; after that fromTypedText() refuses a digit of another
// system.
enum class DigitSystem { None, Ascii, ArabicIndic, ExtendedArabicIndic };

// The digit's value and system; -1 for a character that is no digit.
int digitValue(QChar c, DigitSystem* system)
{
    const char16_t code = c.unicode();
    if (isAsciiDigit(c)) {
        *system = DigitSystem::Ascii;
        return code - u'0';
    }
    if (code >= 0x0660 && code <= 0x0669) {
        *system = DigitSystem::ArabicIndic;
        return code - 0x0660;
    }
    if (code >= 0x06F0 && code <= 0x06F9) {
        *system = DigitSystem::ExtendedArabicIndic;
        return code - 0x06F0;
    }
    return -1;
}

// Right-to-left fields wrap what is typed or pasted in direction marks.
bool isAroundAmount(QChar c)
{
    const char16_t code = c.unicode();
    return c.isSpace() || code == 0x200E || code == 0x200F || code == 0x061C;
}

QStringView trimmedAmount(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isAroundAmount(text.at(from)))
        ++from;
    while (to > from && isAroundAmount(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// The length of the separator at `at`; 0 when it is not there. A blank separator also
// matches the no-break blanks that pasted and formatted texts carry.
qsizetype separatorAt(QStringView text, qsizetype at, const QString& separator)
{
    if (separator.isEmpty())
        return 0;
    if (text.mid(at).startsWith(separator))
        return separator.size();
    const char16_t code = text.at(at).unicode();
    // The looser match is for a separator that is itself a single blank; with "," as the
    // separator, a typed space is still refused.
    const bool blank = separator.size() == 1 && separator.at(0).isSpace();
    return blank && (code == u' ' || code == 0x00A0 || code == 0x202F) ? 1 : 0;
}
} // namespace

Money::Format Money::Format::market()
{
    const int currency = Utils::currencyDecimals();
    // A negative currency setting gives Money's own four decimals, and a setting above four is cut
    // to four.
    return {Utils::decPoint, Utils::thousandSeparator,
            currency < 0 ? DECIMALS : qMin(currency, int(DECIMALS))};
}

Money Money::invalid(Error error)
{
    Money money;
    money.m_error = error;
    return money;
}

Money Money::checked(bool overflow, qint64 units)
{
    return overflow ? invalid(Error::OutOfRange) : fromUnits(units);
}

Money Money::fromUnits(qint64 tenThousandths)
{
    // Keeping the range symmetric lets every amount be negated and made absolute.
    if (tenThousandths == std::numeric_limits<qint64>::min())
        return invalid(Error::OutOfRange);
    Money money;
    money.m_units = tenThousandths;
    return money;
}

Money Money::fromMinorUnits(qint64 minorUnits, int decimals)
{
    if (decimals < 0)
        return invalid(Error::NotANumber);
    if (decimals > DECIMALS)
        return invalid(Error::TooManyDecimals);
    // 1999 with 2 decimals is multiplied by 10^(4 - 2) and gives 199900 units, which is 19.99.
    qint64 units = 0;
    const bool overflow =
        __builtin_mul_overflow(minorUnits, powerOfTen(DECIMALS - decimals), &units);
    return checked(overflow, units);
}

Money Money::fromNumber(double number)
{
    if (std::isnan(number))
        return invalid(Error::NotANumber);
    if (std::isinf(number))
        return invalid(Error::OutOfRange);
    // Digits past the fourth decimal are reported, not rounded away: the double sum 0.1 + 0.2
    // reads as 0.30000000000000004 and gives TooManyDecimals. Round such a number before it comes
    // here.
    return fromDecimalText(JsConv::numberToText(number));
}

Money Money::fromJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return fromNumber(value.toDouble());
    case QJsonValue::String:
        return fromDecimalText(value.toString());
    default:
        return invalid(Error::NotANumber);
    }
}

Money Money::fromDigits(bool negative, QByteArray digits, qint64 decimals)
{
    // Leading zeros would count against MAX_DIGITS below. Digits that are all zero give a plain
    // zero, whatever the sign or exponent.
    qsizetype lead = 0;
    while (lead < digits.size() && digits.at(lead) == '0')
        ++lead;
    digits.remove(0, lead);
    if (digits.isEmpty())
        return Money();
    // Zeros past the fourth decimal carry no value: 19.99000 comes as 1999000 with 5 decimals and
    // becomes 199900 with 4. Any other digit there is an error.
    while (decimals > DECIMALS && digits.endsWith('0')) {
        digits.chop(1);
        --decimals;
    }
    if (decimals > DECIMALS)
        return invalid(Error::TooManyDecimals);
    // An exponent can make decimals negative: "1.5e+3" comes as 15 with -2 decimals, needs 6 zeros
    // and gives 15000000 units, which is 1500. The size check has to stand before powerOfTen() is
    // called with this count.
    const qint64 zeros = DECIMALS - decimals;
    if (zeros > MAX_DIGITS || digits.size() + zeros > MAX_DIGITS)
        return invalid(Error::OutOfRange);
    qint64 units = 0;
    bool overflow = false;
    for (const char digit : std::as_const(digits)) {
        // Nineteen digits can still exceed 64 bits, so each step is checked, and once one
        // overflows the rest are skipped.
        overflow = overflow || __builtin_mul_overflow(units, 10, &units) ||
                   __builtin_add_overflow(units, digit - '0', &units);
    }
    overflow = overflow || __builtin_mul_overflow(units, powerOfTen(zeros), &units);
    return checked(overflow, negative ? -units : units);
}

// Gathers the digits without their point and counts those after it; the exponent then only shifts
// that count. "-12.5" gives 125 with 1 decimal, and "1e-4" gives 1 with 4.
Money Money::fromDecimalText(QStringView text)
{
    const QStringView number = text.trimmed();
    if (number.isEmpty())
        return invalid(Error::Empty);
    qsizetype at = 0;
    const bool negative = number.at(0) == u'-';
    if (negative || number.at(0) == u'+')
        ++at;
    QByteArray digits;
    qint64 decimals = 0;
    bool point = false;
    for (; at < number.size(); ++at) {
        const QChar c = number.at(at);
        if (isAsciiDigit(c)) {
            digits.append(char(c.unicode()));
            decimals += point ? 1 : 0;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.isEmpty())
        return invalid(Error::NotANumber);
    qint64 exponent = 0;
    if (at < number.size() && (number.at(at) == u'e' || number.at(at) == u'E')) {
        ++at;
        const bool negativeExponent = at < number.size() && number.at(at) == u'-';
        if (at < number.size() && (negativeExponent || number.at(at) == u'+'))
            ++at;
        const qsizetype start = at;
        // The cap is applied at each digit, so even a very long exponent cannot overflow.
        for (; at < number.size() && isAsciiDigit(number.at(at)); ++at)
            exponent = qMin(exponent * 10 + (number.at(at).unicode() - u'0'), MAX_EXPONENT);
        // An "e" needs at least one digit after it: "5e" and "5e+" are refused.
        if (at == start)
            return invalid(Error::NotANumber);
        exponent = negativeExponent ? -exponent : exponent;
    }
    // The loops stop at the first character they cannot use, such as a second point or a letter,
    // and anything left over makes the text no number.
    if (at != number.size())
        return invalid(Error::NotANumber);
    return fromDigits(negative, digits, decimals - exponent);
}

Money Money::fromTypedText(QStringView text, const Format& format)
{
    const QStringView typed = trimmedAmount(text);
    if (typed.isEmpty())
        return invalid(Error::Empty);
    const QString point = format.decPoint.isEmpty() ? QStringLiteral(".") : format.decPoint;
    qsizetype at = 0;
    const bool negative = typed.at(0) == u'-';
    if (negative)
        ++at;
    // Digits are stored as ASCII whichever system was typed. group counts the whole digits since
    // the last separator: "1,234.5" ends with whole 1234, fraction 5 and group 3.
    QByteArray whole;
    QByteArray fraction;
    bool inFraction = false;
    bool grouped = false;
    qsizetype group = 0;
    DigitSystem system = DigitSystem::None;
    while (at < typed.size()) {
        DigitSystem digitSystem = DigitSystem::None;
        const int digit = digitValue(typed.at(at), &digitSystem);
        if (digit >= 0) {
            if (system != DigitSystem::None && digitSystem != system)
                return invalid(Error::NotANumber);
            system = digitSystem;
            (inFraction ? fraction : whole).append(char('0' + digit));
            group += inFraction ? 0 : 1;
            ++at;
            continue;
        }
        // The decimal point is tried before the separator, so it wins if both are the same mark. A
        // second point matches neither and is refused.
        if (!inFraction && typed.mid(at).startsWith(point)) {
            inFraction = true;
            at += point.size();
            continue;
        }
        const qsizetype separator =
            inFraction ? 0 : separatorAt(typed, at, format.thousandSeparator);
        // A separator follows one to three digits, then only groups of exactly three.
        if (separator == 0 || group == 0 || group > 3 || (grouped && group != 3))
            return invalid(Error::NotANumber);
        grouped = true;
        group = 0;
        at += separator;
    }
    // No separator follows the last group, so its length is checked here: "1,23" ends with group 2
    // and fails. "5." fails as well, while ".5" is accepted as 0.5.
    if ((grouped && group != 3) || (inFraction && fraction.isEmpty()) ||
        whole.size() + fraction.size() == 0)
        return invalid(Error::NotANumber);
    // Typed zeros count too: "1.500" is refused where two decimals are allowed.
    if (fraction.size() > qBound(0, format.decimals, int(DECIMALS)))
        return invalid(Error::TooManyDecimals);
    return fromDigits(negative, whole + fraction, fraction.size());
}

double Money::toDouble() const
{
    // Parsing the exact text rounds once. Turning a large count into a double and then dividing
    // could round twice.
    return isValid() ? toText().toDouble() : 0;
}

QString Money::toText() const
{
    if (!isValid())
        return {};
    // The negation cannot overflow, as fromUnits() refuses the one count without a positive
    // counterpart.
    const qint64 magnitude = m_units < 0 ? -m_units : m_units;
    QString text = QString::number(magnitude / SCALE);
    if (const qint64 fraction = magnitude % SCALE; fraction != 0) {
        // The padding keeps zeros right after the point: 10500 units leave 500, which becomes
        // "0500", then "05", and the text is 1.05.
        QString digits = QString::number(fraction).rightJustified(DECIMALS, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return m_units < 0 ? u'-' + text : text;
}

QString Money::toFixed(int decimals) const
{
    if (!isValid())
        return {};
    const int wanted = qBound(0, decimals, MAX_FIXED_DECIMALS);
    const int kept = qMin(wanted, int(DECIMALS));
    // Counted without the sign, so rounding the largest amount up cannot overflow.
    const quint64 step = quint64(powerOfTen(DECIMALS - kept));
    const quint64 magnitude = quint64(m_units < 0 ? -m_units : m_units);
    // 1.005 to 2 decimals is 10050 units with step 100: count 100, rest 50. Twice the rest reaches
    // the step, so count becomes 101 and the text 1.01.
    quint64 count = magnitude / step;
    if (2 * (magnitude % step) >= step)
        ++count;
    const quint64 unit = quint64(powerOfTen(kept));
    QString text = QString::number(count / unit);
    if (wanted > 0) {
        // Left padding restores zeros inside the kept decimals; right padding adds the places
        // beyond the four Money holds.
        const QString digits = QString::number(count % unit).rightJustified(kept, u'0');
        text += u'.' + digits.leftJustified(wanted, u'0');
    }
    // An amount that rounds to zero loses its sign: -0.001 to 2 decimals is "0.00".
    return m_units < 0 && count != 0 ? u'-' + text : text;
}

Money Money::rounded(int decimals) const
{
    if (!isValid() || decimals >= DECIMALS)
        return *this;
    const qint64 step = powerOfTen(DECIMALS - qMax(decimals, 0));
    // Division cuts toward zero and the rest keeps the sign, so the correction must move away from
    // zero: -10050 with step 100 gives -100 and -50, then -101.
    qint64 whole = m_units / step;
    const qint64 rest = m_units % step;
    if (2 * (rest < 0 ? -rest : rest) >= step)
        whole += m_units < 0 ? -1 : 1;
    qint64 units = 0;
    // Rounding up near the end of the range can leave it, which then gives OutOfRange.
    const bool overflow = __builtin_mul_overflow(whole, step, &units);
    return checked(overflow, units);
}

Money Money::abs() const
{
    // An invalid amount holds 0 units, so it comes back unchanged with its error.
    return m_units < 0 ? -*this : *this;
}

QJsonValue Money::toJson() const
{
    return isValid() ? QJsonValue(toDouble()) : QJsonValue(QJsonValue::Null);
}

QString Money::toLocaleCurrency() const
{
    return Utils::getLocaleCurrency(*this);
}

Money Money::operator+(const Money& other) const
{
    // The left operand's error wins when both are invalid, so a running total keeps the first
    // reason it met.
    if (!isValid())
        return *this;
    if (!other.isValid())
        return other;
    qint64 units = 0;
    const bool overflow = __builtin_add_overflow(m_units, other.m_units, &units);
    return checked(overflow, units);
}

Money Money::operator-(const Money& other) const
{
    if (!isValid())
        return *this;
    if (!other.isValid())
        return other;
    qint64 units = 0;
    const bool overflow = __builtin_sub_overflow(m_units, other.m_units, &units);
    return checked(overflow, units);
}

Money Money::operator-() const
{
    return isValid() ? fromUnits(-m_units) : *this;
}

Money Money::times(qint64 quantity) const
{
    if (!isValid())
        return *this;
    qint64 units = 0;
    const bool overflow = __builtin_mul_overflow(m_units, quantity, &units);
    return checked(overflow, units);
}

bool Money::operator==(const Money& other) const
{
    if (!isValid() || !other.isValid())
        return isValid() == other.isValid();
    return m_units == other.m_units;
}

std::partial_ordering Money::operator<=>(const Money& other) const
{
    // Every <, >, <= and >= with an invalid amount is therefore false; a negated comparison is not
    // the same as the opposite one.
    if (!isValid() || !other.isValid())
        return std::partial_ordering::unordered;
    return m_units <=> other.m_units;
}
