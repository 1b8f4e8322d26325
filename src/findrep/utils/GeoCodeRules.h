#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

// The geocoding request that the gateway prepares, and the two geocoding answers the app reads:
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
    // codes do not geocode, then "locality:<locality>", joined by "|".
    static QString components(const QString& marketCode, const QString& postalCode,
                              const QString& locality);
    // place + "&components=" + components + "&language=" + language.
    static QString address(const QString& place, const QString& components,
                           const QString& langCode);
    // The first place, or nullopt when results is missing or empty. Throws std::runtime_error
    // for a first place without a numeric position.
    static std::optional<Place> firstPlace(const QJsonObject& answer);
    // The long_name of the first component typed exactly ["postal_code"], searching the places
    // in order; nullopt when results is missing or empty or no place has one.
    static std::optional<QString> postalCode(const QJsonObject& answer);
};
