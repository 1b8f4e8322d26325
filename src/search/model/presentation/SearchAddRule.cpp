/*
 * Decides from the row's values alone whether a line can be added; check() stops at the first
 * failing test, with the parsed quantity already in the result.
 */
#include "SearchAddRule.h"

int SearchAddRule::quantityOf(const QString& text)
{
    bool ok = false;
    const int quantity = text.trimmed().toInt(&ok);
    return ok ? quantity : 0;
}

SearchAddRule::Result SearchAddRule::check(const Input& input)
{
    Result result;
    result.quantity = quantityOf(input.quantityText);
    if (input.isRep && input.customerName.isEmpty()) {
        result.outcome = Outcome::InvalidCustomer;
        return result;
    }
    // With maxQnty 10 an entry of 11 is refused and 10 passes; without order types the limit is
    // not looked at.
    const bool aboveLimit =
        input.orderTypes && input.maxQnty != -1 && result.quantity > input.maxQnty;
    if (result.quantity <= 0 || aboveLimit) {
        result.outcome = Outcome::InvalidQuantity;
        return result;
    }
    if (!input.orderTypes)
        return result;
    if (input.offeredOrderTypes <= 0) {
        result.outcome = Outcome::NoOrderType;
        return result;
    }
    const bool usable = input.orderTypeIndex >= 0 && input.orderTypeIndex < input.offeredOrderTypes;
    result.orderTypeIndex = usable ? input.orderTypeIndex : -1;
    return result;
}
