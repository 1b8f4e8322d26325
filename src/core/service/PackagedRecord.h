#pragma once

#include <QString>
#include <QVariantMap>

// Demonstration mode answers a request that names a record (an order, a customer's order, a
// deal, a message, a representative's e-mail address) with that record's packaged answer where
// there is one: the resolved answer's name followed by "_" and the record
// ("getRepPendingOrdDetl_880002.json", or the market's "markets/calcOrder_AE_880002.json"),
// else, for a search that names no place, the search's answer by other fields
// ("findRepSocialProfile_byFields.json"), else the resolved answer itself.
class PackagedRecord {
public:
    static QString answerFor(const QString& resolved, const QString& serviceId,
                             const QVariantMap& request);
    // The one value that the service's record fields hold anywhere in the request; a list
    // field holds the values themselves. Empty when the service's answers name no record, or
    // the request names none or more than one.
    static QString of(const QString& serviceId, const QVariantMap& request);
    // True for a request to a search service that names no place to search around.
    static bool placesNothing(const QString& serviceId, const QVariantMap& request);
};
