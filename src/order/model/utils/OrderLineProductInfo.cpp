/*
 * Resolves an order line to its spread's picture in three dependent look-ups: the product gives
 * the ids of its brochure and spread, and the spread is then looked up inside the brochure just
 * found. The first step that finds nothing ends the search, so a result has gone through all
 * three.
 */
#include "OrderLineProductInfo.h"

#include "brochure/catalogue/model/IBrochureProductLookup.h"
#include "core/records/JsConv.h"

std::optional<OrderLineProductInfo> OrderLineProductInfo::find(const IBrochureProductLookup* lookup,
                                                               const QString& lineNr,
                                                               const QString& campaignNr)
{
    if (!lookup)
        return std::nullopt;
    const std::optional<ProductVO> product = lookup->getProductByLineNrAndCampaignNo(
        lineNr, JsConv::toInt32(JsConv::toNumber(campaignNr)));
    if (!product)
        return std::nullopt;
    const std::optional<BrochureVO> brochure = lookup->getBrochureByBrochureID(product->brochureID);
    // A record with an empty id counts as not found, just like no record.
    if (!brochure || brochure->brochureID.isEmpty())
        return std::nullopt;
    const std::optional<SpreadVO> spread = lookup->getSpreadById(*brochure, product->spreadID);
    if (!spread || spread->spreadID.isEmpty())
        return std::nullopt;
    return OrderLineProductInfo{spread->smallImagePathLocal.isEmpty() ? spread->smallImagePath
                                                                      : spread->smallImagePathLocal,
                                product->pageNumber, product->brochureID, product->spreadID};
}
