#include "JsConv.h"

#include "JsConvRules.h"

#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double twoTo32 = 4294967296.0;

double wrapToUInt32(double number)
{
    if (!std::isfinite(number))
        return 0;
    double wrapped = std::fmod(std::trunc(number), twoTo32);
    if (wrapped < 0)
        wrapped += twoTo32;
    return wrapped;
}

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a')
        return u - u'a' + 10;
    if (u >= u'A')
        return u - u'A' + 10;
    return u - u'0';
}

QString trimmedBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// A text of plain decimal digits short enough to be exact, read without the patterns below:
// most numeric texts in answers are such; nullopt for any other text.
std::optional<double> plainDigits(const QString& text)
{
    constexpr qsizetype exactDigits = 15;
    if (text.isEmpty() || text.size() > exactDigits)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
    }
    return double(value);
}

// Digits with one decimal point among or before them ("12.99", ".5", "7."): what the decimal
// pattern below would let through untrimmed, read without matching it.
bool isPlainDecimal(const QString& text)
{
    qsizetype points = 0;
    qsizetype digits = 0;
    for (const QChar c : text) {
        if (c == u'.')
            ++points;
        else if (c.unicode() >= u'0' && c.unicode() <= u'9')
            ++digits;
        else
            return false;
    }
    return points == 1 && digits > 0;
}
} // namespace

double JsConv::toNumber(const QString& text)
{
    if (const std::optional<double> digits = plainDigits(text))
        return *digits;
    if (isPlainDecimal(text))
        return QLocale::c().toDouble(text);
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    static const QRegularExpression hexadecimal(QStringLiteral("^0[xX][0-9a-fA-F]+$"));
    const QString trimmed = trimmedBlanks(text);
    if (trimmed.isEmpty())
        return 0;
    if (trimmed == QLatin1String("Infinity") || trimmed == QLatin1String("+Infinity"))
        return std::numeric_limits<double>::infinity();
    if (trimmed == QLatin1String("-Infinity"))
        return -std::numeric_limits<double>::infinity();
    if (hexadecimal.match(trimmed).hasMatch()) {
        double value = 0;
        for (qsizetype i = 2; i < trimmed.size(); ++i)
            value = value * 16 + hexDigit(trimmed.at(i));
        return value;
    }
    if (!decimal.match(trimmed).hasMatch())
        return notANumber;
    return QLocale::c().toDouble(trimmed);
}

double JsConv::toNumber(const QJsonValue& value)
{
    return JsConvRules::numberOf(value);
}

double JsConv::toNumber(QJsonValueConstRef value)
{
    return JsConvRules::numberOf(value);
}

qint32 JsConv::toInt32(double number)
{
    const double wrapped = wrapToUInt32(number);
    return static_cast<qint32>(wrapped >= 2147483648.0 ? wrapped - twoTo32 : wrapped);
}

quint32 JsConv::toUInt32(double number)
{
    return static_cast<quint32>(wrapToUInt32(number));
}

QString JsConv::numberToText(double number)
{
    if (std::isnan(number))
        return QStringLiteral("NaN");
    if (std::isinf(number))
        return number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (number == 0)
        return QStringLiteral("0");
    // Below 2^53 an integer's shortest digits are the integer itself: the common case, cheaply.
    if (std::trunc(number) == number && std::fabs(number) < 9007199254740992.0)
        return QString::number(qint64(number));
    // Shortest round-trip digits, then the script runtime's choice between plain and exponent.
    const QString scientific =
        QString::number(std::fabs(number), 'e', QLocale::FloatingPointShortest);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(e);
    digits.remove(QLatin1Char('.'));
    const int k = int(digits.size());
    const int n = scientific.mid(e + 1).toInt() + 1;
    QString text;
    if (k <= n && n <= 21)
        text = digits + QString(n - k, QLatin1Char('0'));
    else if (0 < n && n <= 21)
        text = digits.left(n) + QLatin1Char('.') + digits.mid(n);
    else if (-6 < n && n <= 0)
        text = QStringLiteral("0.") + QString(-n, QLatin1Char('0')) + digits;
    else {
        const QString exponent = (n - 1 >= 0 ? QStringLiteral("+") : QStringLiteral("-")) +
                                 QString::number(std::abs(n - 1));
        text = (k == 1 ? digits : digits.left(1) + QLatin1Char('.') + digits.mid(1)) +
               QLatin1Char('e') + exponent;
    }
    return number < 0 ? QLatin1Char('-') + text : text;
}

QString JsConv::toText(const QJsonValue& value)
{
    return JsConvRules::textOf(value);
}

QString JsConv::toText(QJsonValueConstRef value)
{
    return JsConvRules::textOf(value);
}

bool JsConv::toFlag(const QJsonValue& value)
{
    return JsConvRules::flagOf(value);
}

bool JsConv::toFlag(QJsonValueConstRef value)
{
    return JsConvRules::flagOf(value);
}

bool JsConv::isNumberType(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
