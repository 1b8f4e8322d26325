/*
 * Turns each JSON entry into a record in a single loop and then reorders the finished list. Within
 * the loop the fields are copied before the drop-down text is made, because that text is computed
 * from the record and not from the JSON. The text takes one of three forms, chosen by the market's
 * options and by whether the entry gives a number of days.
 */
#include "DeliveryTypeListBuilder.h"

#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"
#include "ProfileJson.h"

#include <QStringList>

#include <algorithm>

namespace {
const QString REGULAR = QStringLiteral("REG");

QString dayText(const QString& date, const QString& pattern, const QString& locale)
{
    return Utils::getLocaleFormattedDate(Utils::convertISODateStringToDate(date), pattern, locale);
}
} // namespace

QList<DeliveryTypeVO> DeliveryTypeListBuilder::build(const QJsonArray& entries,
                                                     const Options& options)
{
    QList<DeliveryTypeVO> types;
    for (const QJsonValue& item : entries) {
        const QJsonObject entry = ProfileJson::objectOf(item, QStringLiteral("deliveryTypeList"));
        DeliveryTypeVO type;
        // A key the entry lacks leaves the record's default in place, so the label code below
        // tests the fields and not the JSON.
        ProfileJson::textIfPresent(entry, QStringLiteral("deliveryType"), &type.deliveryType);
        ProfileJson::textIfPresent(entry, QStringLiteral("deliveryTypeLabel"),
                                   &type.deliveryTypeLabel);
        ProfileJson::textIfPresent(entry, QStringLiteral("deliveryDays"), &type.deliveryDays);
        ProfileJson::textIfPresent(entry, QStringLiteral("deliveryFromDt"), &type.deliveryFromDt);
        ProfileJson::textIfPresent(entry, QStringLiteral("deliveryToDt"), &type.deliveryToDt);
        type.dropdownLabel = dropdownLabel(type, options);
        types.append(type);
    }
    // The partition is stable, so both groups keep the order of the answer: types A, REG, B come
    // out as REG, A, B.
    std::stable_partition(types.begin(), types.end(),
                          [](const DeliveryTypeVO& type) { return type.deliveryType == REGULAR; });
    return types;
}

QString DeliveryTypeListBuilder::dropdownLabel(const DeliveryTypeVO& type, const Options& options)
{
    if (options.datesDisabled)
        return type.deliveryTypeLabel;
    // A number of days takes precedence over the dates: label "Home", days "3" and the word "days"
    // give "Home (3 days)", and the dates are not looked at.
    if (!type.deliveryDays.isEmpty())
        return type.deliveryTypeLabel + QStringLiteral(" (") + type.deliveryDays +
               QLatin1Char(' ') + options.daysText + QLatin1Char(')');
    return type.deliveryTypeLabel + QLatin1Char(' ') + dateRange(type, options.locale);
}

// "(Mar 5-Mar 9, 2016)", either end alone when only one is given, "" with neither. The day and
// the year stand apart by the market's comma (the Arabic one beside Arabic-Indic digits).
QString DeliveryTypeListBuilder::dateRange(const DeliveryTypeVO& type, const QString& locale)
{
    QStringList parts;
    if (!type.deliveryFromDt.isEmpty())
        parts.append(dayText(type.deliveryFromDt, QStringLiteral("MMM d"), locale));
    // Only the end date carries the year, so a start date standing alone is shown as month and
    // day.
    if (!type.deliveryToDt.isEmpty())
        parts.append(dayText(type.deliveryToDt, QStringLiteral("MMM d"), locale) +
                     MarketDigits::comma() +
                     dayText(type.deliveryToDt, QStringLiteral("yyyy"), locale));
    if (parts.isEmpty())
        return QStringLiteral("");
    return QLatin1Char('(') + parts.join(QLatin1Char('-')) + QLatin1Char(')');
}
