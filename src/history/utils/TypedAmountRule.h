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
};
