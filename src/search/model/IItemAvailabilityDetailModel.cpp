/*
 * Looks for a listed line that is not kept; missing details or an empty list leave nothing to
 * decide.
 */
#include "IItemAvailabilityDetailModel.h"

#include <algorithm>

bool IItemAvailabilityDetailModel::hasLinesToDecide(
    const std::optional<SubstituteProductDetailsVO>& details)
{
    if (!details)
        return false;
    return std::any_of(details->items.cbegin(), details->items.cend(),
                       [](const SubstituteItemVO& item) { return !item.isKeepProduct; });
}
