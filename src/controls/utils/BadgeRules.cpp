#include "BadgeRules.h"

#include "AppConstants.h"

#include <cmath>

BadgeRules::BadgeRules(QObject* parent)
    : QObject(parent)
{}

int BadgeRules::total(const Counts& counts, bool isRep, bool fullOrdering)
{
    if (!isRep)
        return counts.messages;
    const int own = counts.orders + counts.messages;
    return fullOrdering ? own + counts.offers + counts.deals : own;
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
    return isNumber && std::trunc(value) > MAX_SHOWN ? OVERFLOW_TEXT : label;
}

bool BadgeRules::shownInMarket(bool fullOrdering, bool allowInbox)
{
    return fullOrdering || allowInbox;
}

int BadgeRules::counter(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? int(number) : 0;
}

BadgeRules::Counts BadgeRules::current()
{
    return {counter(AppConstants::MESSAGE_COUNTER()), counter(AppConstants::OFFERS_COUNTER()),
            counter(AppConstants::ORDER_COUNTER()), counter(AppConstants::DEALS_COUNTER())};
}
