/*
 * Folds text with one binary search per UTF-16 unit, which needs the entries in ascending code
 * order.
 */
#include "AccentTable.h"

#include <algorithm>

const char* AccentTable::find(char16_t code)
{
    const Entry* end = ENTRIES + ENTRY_COUNT;
    const Entry* found = std::lower_bound(
        ENTRIES, end, code, [](const Entry& entry, char16_t value) { return entry.code < value; });
    // lower_bound may stop at the end or at a larger code, so both are ruled out first.
    return found != end && found->code == code ? found->folded : nullptr;
}

QString AccentTable::fold(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar unit : text) {
        const char* folded = find(unit.unicode());
        if (folded)
            result.append(QLatin1String(folded));
        else
            result.append(unit);
    }
    return result;
}
