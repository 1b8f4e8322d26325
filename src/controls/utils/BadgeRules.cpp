/*
 * Turns the shared counters into one badge number and then into capped text. current takes a
 * snapshot, total adds up what the role and market count, and text writes the sum; labelText
 * applies the same cap to a label that is already text.
 */
#include "BadgeRules.h"

#include "core/constants/AppConstants.h"
#include "core/utils/MarketDigits.h"

#include <algorithm>
#include <cmath>
#include <limits>

BadgeRules::BadgeRules(QObject* parent)
    : QObject(parent)
{}

int BadgeRules::total(const Counts& counts, bool isRep, bool fullOrdering)
{
    if (!isRep)
        return counts.messages;
    // Counts come from answers and stored rows: summed wide, so large ones cannot overflow.
    const qint64 own = qint64(counts.orders) + counts.messages;
    const qint64 sum = fullOrdering ? own + counts.offers + counts.deals : own;
    return int(
        std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString BadgeRules::text(int total)
{
    if (total <= 0)
        return {};
    return total > MAX_SHOWN ? OVERFLOW_TEXT : QString::number(total);
}

QString BadgeRules::labelText(const QString& label)
{
    bool isNumber = false;
    const double value = label.trimmed().toDouble(&isNumber);
    // The fraction is dropped before comparing, so "999.5" is still shown as written, while "1000"
    // becomes OVERFLOW_TEXT.
    return isNumber && std::trunc(value) > MAX_SHOWN ? OVERFLOW_TEXT : MarketDigits::of(label);
}

bool BadgeRules::shownInMarket(bool fullOrdering, bool allowInbox)
{
    return fullOrdering || allowInbox;
}

int BadgeRules::counter(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text that is no number, NaN and infinity count as 0; a fraction is cut off, so 2.9 gives 2.
    return ok && std::isfinite(number) ? int(number) : 0;
}

BadgeRules::Counts BadgeRules::current()
{
    // The values are matched by position, so their order must stay that of the fields in Counts.
    return {counter(AppConstants::MESSAGE_COUNTER()), counter(AppConstants::OFFERS_COUNTER()),
            counter(AppConstants::ORDER_COUNTER()), counter(AppConstants::DEALS_COUNTER())};
}
