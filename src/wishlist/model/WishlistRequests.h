#pragma once

#include "wishlist/model/vo/WishlistItemVO.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

// The pieces of the bag's service requests and analytics texts that depend only on the lines:
// campaign year widening, the item entries, the date stamp and the product strings.
class WishlistRequests {
public:
    static inline const QString YEAR_PREFIX = QStringLiteral("20");
    static inline const QString EVAR_12 = QStringLiteral("eVar12");

    // A year shorter than four characters gets "20" in front ("15" → "2015", "5" → "205").
    static QString widenYear(const QString& year);
    // {lineNr, itemCampaignYear (widened), itemCampaignNr, qty}.
    static QVariantMap itemEntry(const WishlistItemVO& line);
    // "0" in front of a number below 10.
    static QString doubleDigitFormat(int number);
    // Year "/" month counted from 0 "/" day " " hour ":" mm ":" ss.
    static QString dateStamp(const QDateTime& localTime);

    // ";" line number ";" quantity ";" quantity × price in its shortest form, per line.
    static QString productItems(const QList<WishlistItemPtr>& lines);
    // ";" line number, per line.
    static QString productIds(const QList<WishlistItemPtr>& lines);
    // ";" line number ";;;;eVar12=" campaign number, per line.
    static QString productIdsForWishlist(const QList<WishlistItemPtr>& lines);
    // ";" line number ";" quantity ";" quantity × price with two decimals ";;eVar12=" widened
    // year "C" campaign number, per line: what a submission reports.
    static QString submittedProducts(const QList<WishlistItemPtr>& lines);
    // The lines' campaign numbers, repeats included.
    static QString campaigns(const QList<WishlistItemPtr>& lines);
};
