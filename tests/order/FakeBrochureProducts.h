/*
 * Answers brochure look-ups from fixed values, so a test can go from an order line to its product,
 * brochure and spread without a database.
 */
#pragma once

#include "brochure/catalogue/model/IBrochureProductLookup.h"
#include "core/context/Bean.h"

// One stored brochure product: line "2" of campaign 3, on page 7 of brochure "B1", spread "S1"
// with a downloaded small image. Every other line is in no brochure.
class FakeBrochureProducts : public Bean, public IBrochureProductLookup {
public:
    std::optional<ProductVO> getProductByBrochureAndSpreadID(const QString&, const QString&,
                                                             const QString&) const override
    {
        return std::nullopt;
    }
    std::optional<ProductVO> getProductByLineNrAndCampaignNo(const QString& lineNr,
                                                             int campaignNo) const override
    {
        // Line and campaign must both match: line "2" of campaign 4 is as unknown as line "3" of
        // campaign 3.
        if (lineNr != QLatin1String("2") || campaignNo != 3)
            return std::nullopt;
        ProductVO product;
        product.brochureID = "B1";
        product.spreadID = "S1";
        product.pageNumber = 7;
        return product;
    }
    std::optional<BrochureVO> getBrochureByBrochureID(const QString& brochureId) const override
    {
        // An unknown id still returns a filled optional, holding a default brochure whose id was
        // not set, so has_value() alone does not tell the two cases apart.
        BrochureVO brochure;
        if (brochureId == QLatin1String("B1"))
            brochure.brochureID = brochureId;
        return brochure;
    }
    std::optional<SpreadVO> getSpreadById(const BrochureVO&, const QString& spreadId) const override
    {
        SpreadVO spread;
        // Echoes the id it was asked for and ignores the brochure.
        spread.spreadID = spreadId;
        spread.smallImagePath = "https://img.example.com/s1.png";
        spread.smallImagePathLocal = "brochures/s1.png";
        return spread;
    }
};
