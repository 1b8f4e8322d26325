/*
 * Turns branch data and settings into display texts and map page addresses. The functions keep no
 * state and can be called in any order. An empty string or an empty QUrl is the answer for nothing
 * to show or open, so callers have to test for it. Both map functions parse their base strictly
 * and pass it through the same https check before they add a query.
 */
#include "BranchLocatorRules.h"

#include "core/records/JsConv.h"
#include "core/utils/MarketDigits.h"
#include "core/utils/Utils.h"

#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace {
// Markets whose postal codes the geocoding service does not match.
const QStringList CITY_AND_CODE_MARKETS{"BR", "EC", "VE", "PH", "SA", "GE",
                                        "KZ", "MX", "AR", "EG", "MY"};

// The map pages come from the settings: only a TLS address is opened, never a file or an app
// scheme.
bool isHttps(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QString pair(const QString& latitude, const QString& longitude)
{
    return latitude + u',' + longitude;
}
} // namespace

BranchLocatorRules::GeoCodeQuery BranchLocatorRules::geoCodeQuery(const QString& marketCode,
                                                                  const QString& city,
                                                                  const QString& postalCode)
{
    // The list holds upper-case codes and contains() is case-sensitive, so "mx" matches only after
    // toUpper(). The empty second value means the search has no postal code filter.
    if (CITY_AND_CODE_MARKETS.contains(marketCode.toUpper()))
        return {Utils::getAddressURLForGoogleAPI(city, postalCode), QString()};
    return {Utils::getAddressURLForGoogleAPI(city), postalCode};
}

QString BranchLocatorRules::title(const QString& header, int count)
{
    return header + QStringLiteral(" (") + MarketDigits::count(count) + u')';
}

QString BranchLocatorRules::listHeader(int radius, const QString& unit, int count)
{
    // The "1-" is converted together with the radius, so both ends of the range appear in the same
    // digits.
    return MarketDigits::of(QStringLiteral("1-") + QString::number(radius)) + u' ' + unit +
           QStringLiteral(" (") + MarketDigits::count(count) + u')';
}

QString BranchLocatorRules::distanceLine(double distance, const QString& unitAndWord)
{
    // Catches NaN, the mark of an unset distance, and infinities as well.
    if (!std::isfinite(distance))
        return {};
    // 12.4 gives floor(12.9) = 12 and 12.5 gives floor(13.0) = 13; anything under 0.5 shows as 0.
    return MarketDigits::of(JsConv::numberToText(std::floor(distance + 0.5))) + u' ' + unitAndWord;
}

QString BranchLocatorRules::cityLine(const QString& city, const QString& province)
{
    if (city.isEmpty())
        return {};
    return province.isEmpty() ? city : city + MarketDigits::comma() + province;
}

QUrl BranchLocatorRules::mapPage(const QString& base, const QStringList& latLongList,
                                 const QString& langCode)
{
    // Strict parsing makes a malformed base invalid instead of repairing it, and isHttps then
    // rejects it.
    QUrl page(base, QUrl::StrictMode);
    if (latLongList.isEmpty() || !isHttps(page))
        return {};
    QUrlQuery query;
    // The values are encoded beforehand because QUrlQuery leaves a '+' as it is, which many
    // servers read as a space. The ',' between positions and the '|' inside one are exempt, as
    // they are the list's separators.
    query.addQueryItem(QStringLiteral("latLong"),
                       QString::fromLatin1(QUrl::toPercentEncoding(latLongList.join(u','), ",|")));
    query.addQueryItem(QStringLiteral("language"),
                       QString::fromLatin1(QUrl::toPercentEncoding(langCode)));
    // Replaces any query the base already had; its path stays.
    page.setQuery(query);
    return page;
}

QUrl BranchLocatorRules::directions(const QString& base, bool ios, const QString& deviceLatitude,
                                    const QString& deviceLongitude, double branchLatitude,
                                    double branchLongitude)
{
    QUrl page(base, QUrl::StrictMode);
    if (!isHttps(page))
        return {};
    // Unlike mapPage, this drops the path of the base and starts from the root.
    page.setPath(QStringLiteral("/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("saddr"), pair(deviceLatitude, deviceLongitude));
    query.addQueryItem(QStringLiteral("daddr"), pair(JsConv::numberToText(branchLatitude),
                                                     JsConv::numberToText(branchLongitude)));
    if (ios) {
        query.addQueryItem(QStringLiteral("dirflg"), QStringLiteral("r"));
    } else {
        query.addQueryItem(QStringLiteral("zoom"), QStringLiteral("12"));
        query.addQueryItem(QStringLiteral("directionsmode"), QStringLiteral("transit"));
    }
    page.setQuery(query);
    return page;
}

QString BranchLocatorRules::addressBlock(const QVariantMap& branch,
                                         const QVariantList& fieldsSequence)
{
    QVariantList entries = fieldsSequence;
    // Sequences compare as numbers, so "10" comes after "9". An entry without one counts as 0 and
    // sorts ahead of positive ones, and the stable sort keeps entries of equal sequence in their
    // given order.
    std::stable_sort(entries.begin(), entries.end(), [](const QVariant& a, const QVariant& b) {
        return a.toMap().value(QStringLiteral("sequence")).toDouble() <
               b.toMap().value(QStringLiteral("sequence")).toDouble();
    });
    QString block;
    for (const QVariant& entry : entries) {
        const QString name = entry.toMap().value(QStringLiteral("name")).toString();
        const QVariant value = branch.value(name);
        // A field that is absent, null or empty leaves no blank line in the block.
        if (!branch.contains(name) || value.isNull() || value.toString().isEmpty())
            continue;
        block += value.toString() + u'\n';
    }
    return block;
}
