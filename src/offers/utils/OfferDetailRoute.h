#pragma once

#include <QString>
#include <QVariantMap>

// Which detail pop-over an offer opens when its details are asked for: a buy/get offer (at
// least one "BUY" and one "GET" item) the buy-set pop-over; any other offer of section "0" to
// "3", or with exactly one item, the product list; the rest the variations pop-over; an offer
// without items none ("").
class OfferDetailRoute {
public:
    static inline const QString BUY_SET = QStringLiteral("OfferDetailsBuySetPopOverView");
    static inline const QString PRODUCT_LIST = QStringLiteral("OfferDetailsProductListView");
    static inline const QString VARIATIONS = QStringLiteral("OfferDetailsVariationsPopOverView");

    // The offer as a map of its record's fields (offrSctnId, offerItems with offrDetlTyp).
    static QString popOverFor(const QVariantMap& offer);
};
