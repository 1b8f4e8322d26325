/*
 * Formats a printf pattern with script-like number conversions. format() copies plain characters,
 * lets parse() read each conversion into a Spec, and passes that with the next argument to
 * convert(), which picks the method for the letter. Money takes its own path, so its digits never
 * pass through a double. Number methods build digits and sign apart and join them in padNumber(),
 * as the place of the zeros depends on the sign.
 */
#include "PrintfFormatter.h"

#include "core/records/JsConv.h"
#include "Money.h"

#include <QJsonValue>

#include <cmath>

namespace {
// "%" is in the list, so "%%" goes through parse() like any other conversion.
const QString conversionLetters = QStringLiteral("diouxXfFcs%");
constexpr int maxPrecision = 20;

// The whole number its leading digits make, as a script's parseInt reads it; 0 without any.
int leadingNumber(const QString& text)
{
    int value = 0;
    for (const QChar c : text) {
        // The limit stops the reading before an int can overflow: the largest result is 1000009.
        if (c < u'0' || c > u'9' || value > 100000)
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString character(double number)
{
    const qint32 code = JsConv::toInt32(number);
    if (code < 0 || code > 0x10FFFF)
        return {};
    const char32_t ucs4 = static_cast<char32_t>(code);
    return QString::fromUcs4(&ucs4, 1);
}

double numberOf(const QVariant& argument)
{
    return JsConv::toNumber(QJsonValue::fromVariant(argument));
}
} // namespace

QString PrintfFormatter::format(const QString& pattern, const QVariantList& arguments,
                                const ConversionFilter& filter)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        if (pattern.at(at) != u'%') {
            result.append(pattern.at(at));
            continue;
        }
        Spec spec;
        ++at;
        // On success parse() leaves at on the conversion letter, and the loop steps past it. With
        // no letter up to the end of the pattern, the output stops before this "%".
        if (!parse(pattern, at, spec))
            break;
        if (spec.conversion == u'%') {
            result.append(u'%');
            continue;
        }
        // A missing argument reads as an empty text, and surplus arguments are ignored.
        const QVariant argument =
            next < arguments.size() ? arguments.at(next) : QVariant(QString());
        ++next;
        const QString text = convert(spec, argument);
        // The filter sees each converted text with its padding already in place, but not the
        // pattern's own characters or a "%" from "%%".
        result.append(filter ? filter(text) : text);
    }
    return result;
}

bool PrintfFormatter::takeFlag(QChar c, Spec& spec)
{
    bool* flag = nullptr;
    switch (c.unicode()) {
    case u'#':
        flag = &spec.alternate;
        break;
    case u'0':
        flag = &spec.zero;
        break;
    case u'-':
        flag = &spec.left;
        break;
    case u' ':
        flag = &spec.space;
        break;
    case u'+':
        flag = &spec.plus;
        break;
    default:
        return false;
    }
    // A repeated flag is refused and ends the flags in parse(). In "%005d" the second 0 joins the
    // width, which reads "05" and gives 5.
    if (*flag)
        return false;
    *flag = true;
    return true;
}

bool PrintfFormatter::parse(const QString& pattern, qsizetype& at, Spec& spec)
{
    QString width;
    QString precision;
    bool inFlags = true;
    bool inPrecision = false;
    for (; at < pattern.size(); ++at) {
        const QChar c = pattern.at(at);
        if (conversionLetters.contains(c)) {
            spec.conversion = c;
            spec.width = leadingNumber(width);
            // -1 means no precision was written, which differs from 0: "%f" shows six decimals,
            // "%.f" none.
            spec.precision = inPrecision ? leadingNumber(precision) : -1;
            return true;
        }
        if (c == u'.' && !inPrecision) {
            inFlags = false;
            inPrecision = true;
            continue;
        }
        if (inFlags && takeFlag(c, spec))
            continue;
        // Unknown characters are collected too and cut off by leadingNumber(), so "%5ld" still
        // reads as width 5 with conversion d.
        inFlags = false;
        (inPrecision ? precision : width).append(c);
    }
    return false;
}

// The first conversion other than "%%" decides: "%.2f" gives 2, "%d" gives 0, and "%s" or a
// pattern without a conversion gives -1.
int PrintfFormatter::decimals(const QString& pattern)
{
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        if (pattern.at(at) != u'%')
            continue;
        Spec spec;
        ++at;
        if (!parse(pattern, at, spec))
            return -1;
        if (spec.conversion == u'%')
            continue;
        if (spec.conversion == u's')
            return -1;
        return spec.conversion == u'f' || spec.conversion == u'F' ? realDecimals(spec) : 0;
    }
    return -1;
}

QString PrintfFormatter::convert(const Spec& spec, const QVariant& argument)
{
    // Must come before the switch, whose number conversions go through QJsonValue and would lose
    // the amount.
    if (argument.metaType() == QMetaType::fromType<Money>())
        return convertMoney(spec, argument.value<Money>());
    switch (spec.conversion.unicode()) {
    case u'd':
    case u'i':
        return integer(spec, numberOf(argument));
    case u'o':
    case u'u':
        return unsignedInteger(spec, numberOf(argument));
    case u'x':
    case u'X':
        return hexadecimal(spec, numberOf(argument));
    case u'f':
    case u'F':
        return real(spec, numberOf(argument));
    case u'c':
        return padText(spec, character(numberOf(argument)));
    default:
        break;
    }
    const QString text = argument.toString();
    // For a text the precision is a maximum length: "%.3s" cuts "abcdef" to "abc".
    return padText(spec, spec.precision >= 0 ? text.left(spec.precision) : text);
}

QString PrintfFormatter::integer(const Spec& spec, double number)
{
    // Held in 64 bits so that the absolute value of the smallest 32-bit number fits.
    const qint64 value = JsConv::toInt32(number);
    const QString digits = zeroPrecision(QString::number(std::llabs(value)), spec.precision);
    const QString sign = value < 0   ? QStringLiteral("-")
                         : spec.plus ? QStringLiteral("+")
                                     : QString();
    return padNumber(spec, sign, digits);
}

QString PrintfFormatter::unsignedInteger(const Spec& spec, double number)
{
    const quint32 value = JsConv::toUInt32(number);
    const bool octal = spec.conversion == u'o';
    QString digits = QString::number(value, octal ? 8 : 10);
    // Added before the precision is applied, so this zero counts as one of its digits: 8 with
    // "%#.3o" is "010", not "0010".
    if (octal && spec.alternate && value != 0)
        digits.prepend(u'0');
    return padNumber(spec, {}, zeroPrecision(digits, spec.precision));
}

QString PrintfFormatter::hexadecimal(const Spec& spec, double number)
{
    const quint32 value = JsConv::toUInt32(number);
    const bool prefixed = spec.alternate && value != 0;
    QString text = zeroPrecision(QString::number(value, 16), spec.precision);
    // The zeros must go in before the prefix, with two places left for it: 255 with "%#06x"
    // becomes "00ff", then "0x00ff".
    if (spec.zero && !spec.left && spec.precision < 0)
        text = leftPad(text, prefixed ? spec.width - 2 : spec.width, u'0');
    if (prefixed)
        text.prepend(QStringLiteral("0x"));
    text = padText(spec, text);
    // Upper case comes last and so changes the prefix as well, to "0X".
    return spec.conversion == u'X' ? text.toUpper() : text;
}

QString PrintfFormatter::convertMoney(const Spec& spec, const Money& amount)
{
    const bool real = spec.conversion == u'f' || spec.conversion == u'F';
    if (real && amount.isValid())
        return exactReal(spec, amount);
    // Passing a text instead of the Money ends the recursion, since convert() then takes its
    // ordinary path.
    return convert(spec, amount.isValid() ? amount.toText() : QStringLiteral("NaN"));
}

int PrintfFormatter::realDecimals(const Spec& spec)
{
    return spec.precision < 0 ? 6 : qMin(spec.precision, maxPrecision);
}

QString PrintfFormatter::real(const Spec& spec, double number)
{
    // The sign is taken off here and given to signedReal() separately, so that zeros can be put
    // between it and the digits.
    const double magnitude = std::fabs(number);
    const QString digits = std::isnan(magnitude) ? QStringLiteral("NaN")
                           : std::isinf(magnitude)
                               ? QStringLiteral("Infinity")
                               : QString::number(magnitude, 'f', realDecimals(spec));
    return signedReal(spec, number < 0, digits);
}

QString PrintfFormatter::exactReal(const Spec& spec, const Money& amount)
{
    // The sign of the amount before rounding, as for a real: -0.001 at two decimals is -0.00.
    return signedReal(spec, amount < Money(), amount.abs().toFixed(realDecimals(spec)));
}

QString PrintfFormatter::signedReal(const Spec& spec, bool negative, QString digits)
{
    // The "#" flag keeps a point even without decimals: 3 with "%#.0f" is "3.".
    if (spec.alternate && !digits.contains(u'.'))
        digits.append(u'.');
    const QString sign = negative    ? QStringLiteral("-")
                         : spec.plus ? QStringLiteral("+")
                                     : QString();
    return padNumber(spec, sign, digits);
}

QString PrintfFormatter::padNumber(const Spec& spec, const QString& sign, const QString& digits)
{
    // Tested first, so "-" overrides "0": zeros on the right would change the number.
    if (spec.left)
        return rightPad(sign + digits, spec.width, u' ');
    // The sign goes before the zeros ("-0005", as C writes it): "000-5" is no number.
    if (spec.zero && spec.precision < 0)
        return sign + leftPad(digits, spec.width - sign.size(), u'0');
    return leftPad(sign + digits, spec.width, u' ');
}

QString PrintfFormatter::padText(const Spec& spec, const QString& text)
{
    return spec.left ? rightPad(text, spec.width, u' ') : leftPad(text, spec.width, u' ');
}

QString PrintfFormatter::leftPad(const QString& text, int width, QChar fill)
{
    // A text is never cut to the width, and a zero or negative width changes nothing.
    return text.size() >= width ? text : QString(width - text.size(), fill) + text;
}

QString PrintfFormatter::rightPad(const QString& text, int width, QChar fill)
{
    return text.size() >= width ? text : text + QString(width - text.size(), fill);
}

QString PrintfFormatter::zeroPrecision(const QString& digits, int precision)
{
    // A precision of -1 leaves the digits as they are; with 3, "7" becomes "007".
    return leftPad(digits, precision, u'0');
}
