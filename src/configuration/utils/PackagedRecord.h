#pragma once

#include <QString>
#include <QVariantMap>

// The record a request names (an order, a customer's order, a deal), for the demonstration's
// packaged answer of that record: the one value that the service's record fields hold anywhere
// in the request; a list field holds the values themselves. Empty when the service's answers
// name no record, or the request names none or more than one.
class PackagedRecord {
public:
    static QString of(const QString& serviceId, const QVariantMap& request);
};
