#pragma once

#include "Money.h"

#include <QStringView>

// What a representative types as the amount to pay. Accepted only when it reads in the
// market's format with at most the currency's decimals and at most 15 significant digits,
// so the amount shown on the confirmation is exactly the amount sent; an empty field (or a
// lone point) reads as 0 and a trailing point is dropped. Anything else is an invalid Money.
class TypedAmountRule {
public:
    static constexpr int MAX_SIGNIFICANT_DIGITS = 15;

    static Money read(QStringView text, const Money::Format& format);
    // In the market's format, with the decimals its currency format shows (2 when it names none).
    static Money read(QStringView text);
};
