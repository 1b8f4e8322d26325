/*
 * Turns the market's order-type list into what the start-order screen offers and shows, in
 * functions that keep no state between calls. campaignEntries reduces the list to one entry per
 * ordTypId, and currentCampaignIndex picks the entry to start on. The chosen entry's ordTypId then
 * goes to typesOf, which gets back the whole group from the full list, and regularIndex picks the
 * starting type in it. The text functions share fill for their patterns, and an index of -1 stands
 * for an empty list.
 */
#include "StartOrderRule.h"

#include "core/records/JsConv.h"
#include "core/utils/Utils.h"

#include <QSet>

#include <algorithm>

namespace {
QString numberText(double value)
{
    return JsConv::numberToText(value);
}
} // namespace

QList<OrderTypeVO> StartOrderRule::campaignEntries(const QList<OrderTypeVO>& orderTypes)
{
    QList<OrderTypeVO> entries;
    QSet<QString> seen;
    for (const OrderTypeVO& type : orderTypes) {
        // The first order type of a key supplies all fields of its campaign entry, including the
        // year and number sorted on below.
        if (seen.contains(type.ordTypId))
            continue;
        seen.insert(type.ordTypId);
        entries.append(type);
    }
    // Stable, so entries with equal year and number keep the order of the market's list. Within
    // one year the numbers 9, 10 and 11 come out as 10, 11, 9.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const OrderTypeVO& a, const OrderTypeVO& b) {
                         const QString yearA = numberText(a.cmpgnYrNr);
                         const QString yearB = numberText(b.cmpgnYrNr);
                         if (yearA != yearB)
                             return yearA < yearB;
                         return numberText(a.cmpgnNr) < numberText(b.cmpgnNr);
                     });
    return entries;
}

int StartOrderRule::currentCampaignIndex(const QList<OrderTypeVO>& entries, const QString& currNr,
                                         const QString& currYear)
{
    if (entries.isEmpty())
        return -1;
    bool numberOk = false;
    bool yearOk = false;
    const double number = currNr.trimmed().toDouble(&numberOk);
    const double year = currYear.trimmed().toDouble(&yearOk);
    // Both texts must read as numbers. If one is blank or malformed, the first entry is taken
    // without any comparison.
    if (!numberOk || !yearOk)
        return 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).cmpgnNr == number && entries.at(i).cmpgnYrNr == year)
            return int(i);
    }
    return 0;
}

QList<OrderTypeVO> StartOrderRule::typesOf(const QList<OrderTypeVO>& orderTypes,
                                           const QString& ordTypId)
{
    QList<OrderTypeVO> types;
    // Keeps the list's order, which decides what regularIndex finds first.
    std::copy_if(orderTypes.cbegin(), orderTypes.cend(), std::back_inserter(types),
                 [&ordTypId](const OrderTypeVO& type) { return type.ordTypId == ordTypId; });
    return types;
}

int StartOrderRule::regularIndex(const QList<OrderTypeVO>& types)
{
    if (types.isEmpty())
        return -1;
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (types.at(i).ordTyp == u"REG")
            return int(i);
    }
    return 0;
}

QString StartOrderRule::fill(const QString& text, const QString& name, const QString& value)
{
    return fill(text, {{name, value}});
}

QString StartOrderRule::fill(const QString& text, const QList<std::pair<QString, QString>>& values)
{
    // Each mark's first place in the original text, filled from the last place back so that
    // no value is read as a mark and no place moves.
    QList<std::pair<qsizetype, std::pair<QString, QString>>> places;
    for (const auto& value : values) {
        const qsizetype at = text.indexOf(u'{' + value.first + u'}');
        if (at >= 0)
            places.append({at, value});
    }
    // In "By {delvDate} at {delvTime}" the marks stand at 3 and 17. Filling 17 first leaves 3
    // valid, however long the time text is.
    std::sort(places.begin(), places.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    QString filled = text;
    for (const auto& place : places)
        filled.replace(place.first, place.second.first.size() + 2, place.second.second);
    return filled;
}

QString StartOrderRule::deadlineText(const QVariant& calendarDate, const QString& pattern,
                                     const QString& dateFormat, const QString& timeFormat)
{
    const QString text = calendarDate.toMap().value(QStringLiteral("ordsubdate")).toString();
    const QDateTime moment = Utils::convertISODateStringToDate(text);
    if (!moment.isValid())
        return {};
    return fill(pattern,
                {{QStringLiteral("delvDate"), Utils::getFormattedDate(moment, dateFormat)},
                 {QStringLiteral("delvTime"), Utils::getFormattedTime(moment, timeFormat)}});
}

QString StartOrderRule::deliveryText(const OrderTypeVO& type, const QString& daysPattern,
                                     const QString& datePattern, const QString& dateFormat)
{
    // Tested as text, so a days value of "0" still selects the days pattern.
    if (!type.dlvryDaysNr.isEmpty())
        return fill(daysPattern, QStringLiteral("delvDays"), type.dlvryDaysNr);
    if (type.dlvryFromDt.isValid())
        return fill(datePattern, QStringLiteral("delvDate"),
                    Utils::getFormattedDate(type.dlvryFromDt, dateFormat));
    return {};
}

int StartOrderRule::brochureYear(double year)
{
    // Leading zeros go with toInt: 2005 gives "05" and so 5. A year of two digits or fewer passes
    // through whole.
    const QString text = numberText(year);
    if (text.size() > 2)
        return text.mid(2, 2).toInt();
    return text.toInt();
}

QString StartOrderRule::fullYear(double year)
{
    const QString text = numberText(year);
    // 15 becomes "2015", while 5 and 2015 stay as they are.
    return text.size() == 2 ? QStringLiteral("20") + text : text;
}
