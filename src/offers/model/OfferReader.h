#pragma once

#include "addons/model/vo/BrochurePackVO.h"
#include "offers/model/vo/OfferVO.h"

#include <QJsonObject>

// Fills offer records from the offers of a promotions or TEVAR answer. Throws
// std::runtime_error for an offer that cannot be listed: one without its dates, or a promotion
// without its language or item lists.
class OfferReader {
public:
    enum class Source { Promotions, Tevar };

    static OfferVO offerFrom(const QJsonObject& offer, Source source);
    static OfferItemVO itemFrom(const QJsonObject& item);
    // Brochure offers and the store's own class are available as soon as they are loaded.
    static bool isAvailableOnLoad(const OfferVO& offer);
    // One line detail of a brochure entry of the packs answer, with the entry's campaign.
    static BrochurePackVO packFrom(const QJsonObject& brochure, const QJsonObject& detail);
};
