#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/ProductVO.h"
#include "brochure/catalogue/model/vo/SpreadVO.h"

#include <QString>

#include <optional>

// The stored brochure data as the bag reads it to refresh its lines' texts, prices and images.
// Implemented by the brochure model; without one, no line is refreshed from brochures.
class IBrochureProductLookup {
public:
    virtual ~IBrochureProductLookup() = default;

    // The brochure product with those ids, or none.
    virtual std::optional<ProductVO>
    getProductByBrochureAndSpreadID(const QString& brochureId, const QString& spreadId,
                                    const QString& productId) const = 0;
    // The first brochure product with that product id and campaign number, or none.
    virtual std::optional<ProductVO> getProductByLineNrAndCampaignNo(const QString& lineNr,
                                                                     int campaignNo) const = 0;
    // The stored brochure with that id; an empty brochure when none matches; none when there
    // are no brochures.
    virtual std::optional<BrochureVO> getBrochureByBrochureID(const QString& brochureId) const = 0;
    // The brochure's spread with that id; an empty spread when the brochure has spreads but
    // none matches; none when it has no spreads.
    virtual std::optional<SpreadVO> getSpreadById(const BrochureVO& brochure,
                                                  const QString& spreadId) const = 0;
};
