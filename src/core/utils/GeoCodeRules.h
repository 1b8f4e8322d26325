#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// The two-step geocoding that the representative search and the branch locator share: the
// gateway's "getGeoCode" prepares the geocoding request and answers its address, which is then
// fetched. Also the two geocoding answers the app reads:
// {results: [{geometry: {location: {lat, lng}}, formatted_address,
//             address_components: [{long_name, types: [...]}]}]}.
class GeoCodeRules {
public:
    struct Place {
        QString latitude;
        QString longitude;
        QString formattedAddress;
    };

    // "country:<market>" (JT: ZA), then "postal_code:<code>" outside the markets whose postal
    // codes do not geocode, then "locality:<locality>", joined by "|". The typed code and
    // locality are percent-encoded, so an "&" or "|" in them adds no query member.
    static QString components(const QString& marketCode, const QString& postalCode,
                              const QString& locality);
    // place + "&components=" + components + "&language=" + language.
    static QString address(const QString& place, const QString& components,
                           const QString& langCode);
    // The "getGeoCode" envelope's members, exactly: devKey, version "2", address, channel.
    static QVariantMap stepFields(const QString& devKey, const QString& marketCode,
                                  const QString& langCode, const QString& place,
                                  const QString& postalCode, const QString& locality);
    // Whether the address the gateway answered may be fetched: https with a host, or in
    // demonstration mode a packaged asset path. Anything else would let the answer steer the
    // app to other schemes or local files.
    static bool isFetchable(const QString& address, bool demonstration);
    // The first place, or nullopt when results is missing or empty. Throws std::runtime_error
    // for a first place without a numeric position.
    static std::optional<Place> firstPlace(const QJsonObject& answer);
    // The long_name of the first component typed exactly ["postal_code"], searching the places
    // in order; nullopt when results is missing or empty or no place has one.
    static std::optional<QString> postalCode(const QJsonObject& answer);
};
