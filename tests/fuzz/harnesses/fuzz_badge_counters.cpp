// The badge counters as they come from answers and the stored row (any whole numbers) and the
// label text: a total is never shown below 1, and no text is longer than the overflow text.
#include "controls/utils/BadgeRules.h"
#include "fuzz/FuzzSupport.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int numbers[4] = {0, 0, 0, 0};
    std::memcpy(numbers, data, std::min(size, sizeof numbers));
    const BadgeRules::Counts counts{numbers[0], numbers[1], numbers[2], numbers[3]};
    const QByteArray rest = FuzzSupport::bytes(data, size).mid(qsizetype(sizeof numbers));
    for (const bool isRep : {false, true}) {
        for (const bool full : {false, true}) {
            const int total = BadgeRules::total(counts, isRep, full);
            const QString text = BadgeRules::text(total);
            FuzzSupport::require(text.isEmpty() == (total <= 0), "a badge only above 0");
            FuzzSupport::require(text.size() <= BadgeRules::OVERFLOW_TEXT.size(),
                                 "a badge text fits the badge");
            BadgeRules::labelText(text);
        }
    }
    BadgeRules::labelText(QString::fromUtf8(rest));
    return 0;
}
