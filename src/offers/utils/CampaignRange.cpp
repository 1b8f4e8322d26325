/*
 * Turns each campaign into a six-digit key, sorts the keys and cuts the first and last back into
 * year and number. A single campaign is both ends of its range.
 */
#include "CampaignRange.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace {
constexpr int YEAR_DIGITS = 4;

// "16", 3 → "201603": the year widened to four digits, the number to two.
QString keyOf(const QVariantMap& campaign)
{
    QString year = campaign.value(QStringLiteral("campaignYear")).toString();
    if (year.size() < YEAR_DIGITS)
        year.prepend(QStringLiteral("20"));
    QString number = campaign.value(QStringLiteral("campaignNum")).toString();
    if (number.size() == 1)
        number.prepend(u'0');
    return year + number;
}
} // namespace

CampaignRange CampaignRange::of(const QVariantList& campaigns)
{
    QStringList keys;
    for (const QVariant& campaign : campaigns)
        keys.append(keyOf(campaign.toMap()));
    if (keys.isEmpty())
        return {QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
    // Year before number in the key makes numeric order campaign order: 2015/12 and 16/3 become
    // 201512 and 201603, giving "2015", "12", "2016", "03".
    std::sort(keys.begin(), keys.end(),
              [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); });
    const QString& low = keys.first();
    const QString& high = keys.last();
    return {low.left(YEAR_DIGITS), low.mid(YEAR_DIGITS), high.left(YEAR_DIGITS),
            high.mid(YEAR_DIGITS)};
}
