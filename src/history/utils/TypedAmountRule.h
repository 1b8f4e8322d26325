#pragma once

#include "core/utils/Money.h"

#include <QStringView>

// What a representative types as the amount to pay. Accepted only when it reads as a number
// with at most the currency's decimals and at most 15 significant digits,
// so the amount shown on the confirmation is exactly the amount sent; an empty field (or a
// lone point) reads as 0 and a trailing point is dropped. Anything else is an invalid Money.
class TypedAmountRule {
public:
    static constexpr int MAX_SIGNIFICANT_DIGITS = 15;

    static Money read(QStringView text, const Money::Format& format);
    // With "." as the point and no grouping, as the field takes them, and the decimals the
    // market's currency format shows (2 when it names none).
    static Money read(QStringView text);
    // As read, but an amount with more decimals than the currency shows is rounded half away
    // from zero to them ("12.555" is 12.56), so the confirmation shows what is then sent.
    static Money readRounded(QStringView text, const Money::Format& format);
    static Money readRounded(QStringView text);

private:
    // The field's own format in the market: "." as the point, no grouping.
    static Money::Format fieldFormat();
};
