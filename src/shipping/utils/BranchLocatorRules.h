#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// What the branch screens show and which addresses they hand on, as plain functions. The
// numbers shown are in the market's digits; the map pages' addresses keep Latin ones.
class BranchLocatorRules {
public:
    // The address text of a search: the city alone (the postal code goes as the filter), or in
    // the markets whose postal codes do not geocode the city and the postal code together.
    struct GeoCodeQuery {
        QString address;
        QString postalCode;
    };
    static GeoCodeQuery geoCodeQuery(const QString& marketCode, const QString& city,
                                     const QString& postalCode);

    // "Results (3)".
    static QString title(const QString& header, int count);
    // "1-50 kms. (3)".
    static QString listHeader(int radius, const QString& unit, int count);
    // The distance rounded half up, the unit and the word; "" without a distance.
    static QString distanceLine(double distance, const QString& unitAndWord);
    // "City, Province" with the market's comma (the Arabic one in Arabic), the city alone
    // without a province, "" without a city.
    static QString cityLine(const QString& city, const QString& province);
    // The branch map page: base?latLong=a|b,c|d&language=xx; empty without positions or
    // without an https base.
    static QUrl mapPage(const QString& base, const QStringList& latLongList,
                        const QString& langCode);
    // From the device (D) to the branch (B): ?saddr=D&daddr=B, then "&dirflg=r" for the
    // platform's own map, "&zoom=12&directionsmode=transit" for the web map.
    static QUrl directions(const QString& base, bool ios, const QString& deviceLatitude,
                           const QString& deviceLongitude, double branchLatitude,
                           double branchLongitude);
    // The fields named by the {name, sequence} entries, in ascending sequence, each non-empty
    // one followed by a line end.
    static QString addressBlock(const QVariantMap& branch, const QVariantList& fieldsSequence);
};
