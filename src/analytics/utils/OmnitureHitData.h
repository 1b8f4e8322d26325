#pragma once

#include <QString>
#include <QVariantMap>

// How the analytics handlers read the data of a hit: every value is sent as text (numbers in
// their decimal form, records and lists as compact JSON); a missing key reads as no value.
class OmnitureHitData {
public:
    static QString text(const QVariantMap& data, const QString& key);
    static QString text(const QVariant& value);
    // Present and neither the empty text nor the number 0.
    static bool isNonEmpty(const QVariantMap& data, const QString& key);
    // A flag that is set: a number, or a text reading as one, other than 0; true; other
    // non-empty text.
    static bool isSet(const QVariantMap& data, const QString& key);
    // A key that is there with a value (not null, not an empty text).
    static bool hasValue(const QVariantMap& data, const QString& key);
    // campaignYear, campaignNum, brochureName and brochureType joined by ":".
    static QString brochureName(const QVariantMap& data);
    // campaignYear followed directly by campaignNum.
    static QString campaignNumber(const QVariantMap& data);
    // name=value, the form of a valued event.
    static QString valued(const QString& event, const QVariantMap& data, const QString& key);
};
