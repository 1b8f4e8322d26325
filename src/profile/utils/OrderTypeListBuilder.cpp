/*
 * Walks the order opportunities once and fills three lists together: the order types, the
 * campaigns of their items and the campaigns of the opportunities themselves. Repeats are then
 * removed from both campaign lists, and the order types and item campaigns are sorted by year and
 * number. Campaigns appear in two forms, a text key with the year as written and an object with a
 * shortened year, and the two forms are not interchangeable. The result is local until it is
 * returned, so an entry that throws leaves the caller with no partial lists.
 */
#include "OrderTypeListBuilder.h"

#include "core/records/JsConv.h"
#include "core/utils/Utils.h"
#include "ProfileJson.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QString CAMPAIGN_NUM = QStringLiteral("campaignNum");
const QString CAMPAIGN_YEAR = QStringLiteral("campaignYear");

// Campaigns that are no number sort last.
double sortKey(double number)
{
    // NaN is neither less than nor equal to anything, itself included, which would break the
    // strict ordering std::stable_sort requires. Infinity compares normally, and two such
    // campaigns count as equal.
    return std::isnan(number) ? std::numeric_limits<double>::infinity() : number;
}

// A true value or a numeric text as its whole number; other texts 0.
int flagOf(const QJsonValue& value)
{
    return JsConv::toInt32(value);
}

// Identity of a campaign object when repeats are looked for: campaignYear "16" with campaignNum 5
// gives "16_5". The separator keeps year and number from running together.
QString campaignText(const QVariant& campaign)
{
    const QVariantMap map = campaign.toMap();
    return map.value(CAMPAIGN_YEAR).toString() + QLatin1Char('_') +
           JsConv::toText(QJsonValue::fromVariant(map.value(CAMPAIGN_NUM)));
}

// Compares by value and not by text, so that campaign 9 sorts before campaign 10.
double campaignNumber(const QVariant& campaign, const QString& field)
{
    return sortKey(JsConv::toNumber(QJsonValue::fromVariant(campaign.toMap().value(field))));
}
} // namespace

OrderTypeListBuilder::Result OrderTypeListBuilder::build(const QJsonArray& opportunities,
                                                         const Options& options)
{
    Result result;
    QVariantList itemCampaigns;
    QVariantList opportunityCampaigns;
    for (const QJsonValue& item : opportunities) {
        const QJsonObject entry = ProfileJson::objectOf(item, QStringLiteral("opportunity"));
        // The call also appends this entry's item campaigns to the shared list, so that one list
        // gathers them across all opportunities.
        result.orderTypes.append(orderTypeOf(entry, options, &itemCampaigns));
        opportunityCampaigns.append(campaignObject(entry));
    }
    // Removing repeats keeps the first occurrence. Only the item campaigns are sorted afterwards;
    // the opportunity campaigns stay in the order of the answer.
    result.itemCampaignArr = withoutRepeats(itemCampaigns);
    result.oppurCampaignArr = withoutRepeats(opportunityCampaigns);
    sortOrderTypes(&result.orderTypes);
    sortCampaigns(&result.itemCampaignArr);
    return result;
}

// Keeps the whole year, so year 2016 and number 5 give "2016_5", whereas the campaign object holds
// "16" for the same year.
QString OrderTypeListBuilder::campaignKey(const QJsonObject& entry)
{
    return JsConv::toText(entry.value(u"cmpgnYrNr")) + QLatin1Char('_') +
           JsConv::toText(entry.value(u"cmpgnNr"));
}

QVariantMap OrderTypeListBuilder::campaignObject(const QJsonObject& entry)
{
    // The number keeps its JSON type, while the year becomes text cut to its end: "2016" gives
    // "16", and a text of two characters or fewer stays whole.
    return {{CAMPAIGN_NUM, entry.value(u"cmpgnNr").toVariant()},
            {CAMPAIGN_YEAR, JsConv::toText(entry.value(u"cmpgnYrNr")).right(2)}};
}

// Converts one opportunity. Scalars pass through the JavaScript-style conversions, while nested
// lists and their entries must have the right form or the whole build ends with an exception.
OrderTypeVO OrderTypeListBuilder::orderTypeOf(const QJsonObject& entry, const Options& options,
                                              QVariantList* itemCampaigns)
{
    OrderTypeVO orderType;
    const QString code = JsConv::toText(entry.value(u"ordTyp"));
    // Calling an empty std::function throws std::bad_function_call, so without a label function
    // the code itself serves as the label.
    const QString label = options.orderTypeLabel ? options.orderTypeLabel(code) : code;
    orderType.ordTypId = campaignKey(entry);
    orderType.ordTyp = code.isNull() ? QStringLiteral("") : code;
    orderType.ordTypDesc = label;
    orderType.onlnOrdSbmsnDt = ProfileJson::dateOf(entry, QStringLiteral("onlnOrdSbmsnDt"));
    orderType.dlvryFromDt = ProfileJson::dateOf(entry, QStringLiteral("dlvryFromDt"));
    orderType.dlvryToDt = ProfileJson::dateOf(entry, QStringLiteral("dlvryToDt"));
    if (entry.contains(u"dlvryDaysNr"))
        orderType.dlvryDaysNr = JsConv::toText(entry.value(u"dlvryDaysNr"));
    orderType.cmpgnNr = JsConv::toNumber(entry.value(u"cmpgnNr"));
    orderType.cmpgnYrNr = JsConv::toNumber(entry.value(u"cmpgnYrNr"));
    // The label is made from the converted numbers, so both must be set first. Prefix "C", number
    // 5, year 2016 and label "Regular" give "C5 - 2016 Regular", or "C5 - 2016" when order types
    // are disabled.
    orderType.ordTypLbl = options.campaignPrefix + JsConv::numberToText(orderType.cmpgnNr) +
                          QStringLiteral(" - ") + JsConv::numberToText(orderType.cmpgnYrNr);
    if (!options.orderTypesDisabled)
        orderType.ordTypLbl += QLatin1Char(' ') + label;
    for (const QJsonValue& item : ProfileJson::listOf(entry, QStringLiteral("itemCampaignList"))) {
        const QJsonObject campaign =
            ProfileJson::objectOf(item, QStringLiteral("itemCampaignList"));
        // Each item campaign is recorded twice: as a key on this order type, and as an object in
        // the list shared by the whole build.
        orderType.itemCampaignList.append(campaignKey(campaign));
        itemCampaigns->append(campaignObject(campaign));
    }
    // Absent keys keep the record's defaults. A key that is present with null is not absent: for
    // calendarDates it fails the array check and throws.
    if (entry.contains(u"calendarDates"))
        orderType.calendarDates = calendarDatesOf(entry.value(u"calendarDates"), options);
    if (entry.contains(u"disablePup"))
        orderType.disablePup = flagOf(entry.value(u"disablePup"));
    if (entry.contains(u"disableBc"))
        orderType.disableBc = flagOf(entry.value(u"disableBc"));
    if (entry.contains(u"disableTempDlvryAddr"))
        orderType.disableTempDlvryAddr = flagOf(entry.value(u"disableTempDlvryAddr"));
    return orderType;
}

// The delivery dates stay whole, each with the text the delivery date drop-down shows.
QVariantList OrderTypeListBuilder::calendarDatesOf(const QJsonValue& dates, const Options& options)
{
    if (!dates.isArray())
        throw ProfileJson::wrongForm(QStringLiteral("calendarDates"));
    QVariantList formatted;
    for (const QJsonValue& item : dates.toArray()) {
        // Works on a copy of the entry, so its other keys pass through unchanged and only
        // formattedCalDate is added or replaced.
        QVariantMap date =
            ProfileJson::objectOf(item, QStringLiteral("calendarDates")).toVariantMap();
        const QDateTime day = Utils::convertISODateStringToDate(
            date.value(QStringLiteral("selectedCalendarDate")).toString());
        date.insert(QStringLiteral("formattedCalDate"),
                    Utils::getLocaleFormattedDate(day, options.deliveryDateFormat, options.locale));
        formatted.append(date);
    }
    return formatted;
}

// The set answers whether a campaign was met before, while the separate list preserves the order,
// which a QSet does not.
QVariantList OrderTypeListBuilder::withoutRepeats(const QVariantList& campaigns)
{
    QVariantList unique;
    QSet<QString> seen;
    for (const QVariant& campaign : campaigns) {
        const QString key = campaignText(campaign);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        unique.append(campaign);
    }
    return unique;
}

void OrderTypeListBuilder::sortCampaigns(QVariantList* campaigns)
{
    std::stable_sort(campaigns->begin(), campaigns->end(),
                     [](const QVariant& a, const QVariant& b) {
                         const double yearA = campaignNumber(a, CAMPAIGN_YEAR);
                         const double yearB = campaignNumber(b, CAMPAIGN_YEAR);
                         // The number decides only within the same year: year 16 number 20 comes
                         // before year 17 number 1.
                         if (yearA != yearB)
                             return yearA < yearB;
                         return campaignNumber(a, CAMPAIGN_NUM) < campaignNumber(b, CAMPAIGN_NUM);
                     });
}

void OrderTypeListBuilder::sortOrderTypes(QList<OrderTypeVO>* orderTypes)
{
    std::stable_sort(orderTypes->begin(), orderTypes->end(),
                     [](const OrderTypeVO& a, const OrderTypeVO& b) {
                         // The same order as for campaign objects, but on the record's own numeric
                         // fields, which hold the year unshortened. sortKey is applied here
                         // because those fields may hold NaN.
                         if (sortKey(a.cmpgnYrNr) != sortKey(b.cmpgnYrNr))
                             return sortKey(a.cmpgnYrNr) < sortKey(b.cmpgnYrNr);
                         return sortKey(a.cmpgnNr) < sortKey(b.cmpgnNr);
                     });
}
