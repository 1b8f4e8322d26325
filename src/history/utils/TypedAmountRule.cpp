#include "TypedAmountRule.h"

#include "core/utils/Utils.h"

#include <QString>

#include <algorithm>

namespace {
int significantDigits(const Money& amount)
{
    QString digits = amount.abs().toText();
    digits.remove(QLatin1Char('.'));
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return int(digits.size());
}

bool onlyDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}
} // namespace

Money TypedAmountRule::read(QStringView text, const Money::Format& format)
{
    QStringView typed = text.trimmed();
    // A point with nothing after it ends the number: "5." is 5.
    const QString point = format.decPoint.isEmpty() ? QStringLiteral(".") : format.decPoint;
    if (typed.size() > point.size() && typed.endsWith(point))
        typed.chop(point.size());
    if (typed.isEmpty() || typed == point)
        return Money();
    const Money amount = Money::fromTypedText(typed, format);
    if (!amount.isValid() || significantDigits(amount) > MAX_SIGNIFICANT_DIGITS)
        return Money::fromDecimalText(u"x");
    return amount;
}

// Rounding half away from zero to some decimals looks at the next digit alone: the digits
// after it are dropped before reading, so that any number of them is taken.
Money TypedAmountRule::readRounded(QStringView text, const Money::Format& format)
{
    const QString point = format.decPoint.isEmpty() ? QStringLiteral(".") : format.decPoint;
    QStringView typed = text.trimmed();
    const qsizetype at = typed.indexOf(point);
    const qsizetype kept = at + point.size() + format.decimals + 1;
    if (at >= 0 && typed.size() > kept && onlyDigits(typed.mid(kept)))
        typed.truncate(kept);
    Money::Format wider = format;
    wider.decimals = format.decimals + 1;
    const Money amount = read(typed, wider);
    return amount.isValid() ? amount.rounded(format.decimals) : amount;
}

Money TypedAmountRule::readRounded(QStringView text)
{
    return readRounded(text, fieldFormat());
}

Money TypedAmountRule::read(QStringView text)
{
    return read(text, fieldFormat());
}

Money::Format TypedAmountRule::fieldFormat()
{
    Money::Format format = Money::Format::market();
    // The field takes digits and "." only: its point is "." in every market, and a market that
    // groups digits with "." must not read "12.500" as twelve thousand five hundred.
    format.decPoint = QStringLiteral(".");
    format.thousandSeparator.clear();
    // A currency format without a precision shows two decimals.
    if (Utils::currencyDecimals() < 0)
        format.decimals = 2;
    return format;
}
