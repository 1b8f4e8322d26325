#include "TypedAmountRule.h"

#include "core/utils/Utils.h"

#include <QString>

namespace {
int significantDigits(const Money& amount)
{
    QString digits = amount.abs().toText();
    digits.remove(QLatin1Char('.'));
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return int(digits.size());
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

Money TypedAmountRule::read(QStringView text)
{
    Money::Format format = Money::Format::market();
    // The field takes digits and "." only: its point is "." in every market, and a market that
    // groups digits with "." must not read "12.500" as twelve thousand five hundred.
    format.decPoint = QStringLiteral(".");
    format.thousandSeparator.clear();
    // A currency format without a precision shows two decimals.
    if (Utils::currencyDecimals() < 0)
        format.decimals = 2;
    return read(text, format);
}
