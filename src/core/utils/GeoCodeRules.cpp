/*
 * Builds the fields of the geocoding request and reads the answers, as static functions that share
 * no changing state. stepFields puts the request together from components and address; the address
 * that comes back is meant to pass isFetchable before it is fetched. firstPlace and postalCode
 * read the geocoding JSON. An absent result becomes nullopt, while a first place without a numeric
 * position throws.
 */
#include "GeoCodeRules.h"

#include "core/records/JsConv.h"
#include "core/storage/Assets.h"

#include <QJsonArray>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

namespace {
// Markets whose postal codes the geocoding service does not match.
const QStringList NO_POSTAL_CODE_MARKETS{"BR", "EC", "VE", "PH", "SA", "GE",
                                         "KZ", "MX", "AR", "EG", "MY"};

QJsonArray resultsOf(const QJsonObject& answer)
{
    // A missing results member, or one that is no array, gives an empty array, which both readers
    // treat as nothing found.
    return answer.value(QLatin1String("results")).toArray();
}

// The version the geocoding step is sent with, whatever the service list says.
const QString STEP_VERSION = QStringLiteral("2");

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString coordinate(const QJsonObject& location, const char* name)
{
    const QJsonValue value = location.value(QLatin1String(name));
    if (!value.isDouble())
        throw std::runtime_error(std::string("The first place has no numeric ") + name);
    return JsConv::numberToText(value.toDouble());
}
} // namespace

QString GeoCodeRules::components(const QString& marketCode, const QString& postalCode,
                                 const QString& locality)
{
    // Upper case serves the comparisons only; the country part carries marketCode as passed. "JT",
    // "2000" and "Cape Town" give "country:ZA|postal_code:2000|locality:Cape%20Town"; "mx",
    // "01000" and no locality give just "country:mx".
    const QString market = marketCode.toUpper();
    QStringList parts{QStringLiteral("country:") +
                      (market == QLatin1String("JT") ? QStringLiteral("ZA") : marketCode)};
    if (!postalCode.isEmpty() && !NO_POSTAL_CODE_MARKETS.contains(market))
        parts.append(QStringLiteral("postal_code:") + encoded(postalCode));
    if (!locality.isEmpty())
        parts.append(QStringLiteral("locality:") + encoded(locality));
    return parts.join(u'|');
}

QString GeoCodeRules::address(const QString& place, const QString& components,
                              const QString& langCode)
{
    return place + QStringLiteral("&components=") + components + QStringLiteral("&language=") +
           langCode;
}

QVariantMap GeoCodeRules::stepFields(const QString& devKey, const QString& marketCode,
                                     const QString& langCode, const QString& place,
                                     const QString& postalCode, const QString& locality)
{
    return {{QStringLiteral("devKey"), devKey},
            {QStringLiteral("version"), STEP_VERSION},
            {QStringLiteral("address"),
             address(place, components(marketCode, postalCode, locality), langCode)},
            {QStringLiteral("channel"), marketCode + QStringLiteral("-nativeapp-findarep")}};
}

bool GeoCodeRules::isFetchable(const QString& address, bool demonstration)
{
    // StrictMode makes a malformed address invalid instead of repairing it into something else.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return true;
    return demonstration && Assets::isPackagedPath(address);
}

std::optional<GeoCodeRules::Place> GeoCodeRules::firstPlace(const QJsonObject& answer)
{
    const QJsonArray results = resultsOf(answer);
    if (results.isEmpty())
        return std::nullopt;
    const QJsonObject place = results.first().toObject();
    // A missing level yields an empty object, so a broken path does not fail here but surfaces as
    // the exception from coordinate.
    const QJsonObject location = place.value(QLatin1String("geometry"))
                                     .toObject()
                                     .value(QLatin1String("location"))
                                     .toObject();
    return Place{coordinate(location, "lat"), coordinate(location, "lng"),
                 JsConv::toText(place.value(QLatin1String("formatted_address")))};
}

std::optional<QString> GeoCodeRules::postalCode(const QJsonObject& answer)
{
    for (const QJsonValue& place : resultsOf(answer)) {
        const QJsonArray parts =
            place.toObject().value(QLatin1String("address_components")).toArray();
        for (const QJsonValue& part : parts) {
            const QJsonObject component = part.toObject();
            const QJsonArray types = component.value(QLatin1String("types")).toArray();
            // A component with a second type beside "postal_code" is passed over, and the search
            // goes on, into the next place if need be.
            if (types.size() == 1 && types.first().toString() == QLatin1String("postal_code"))
                return JsConv::toText(component.value(QLatin1String("long_name")));
        }
    }
    return std::nullopt;
}
