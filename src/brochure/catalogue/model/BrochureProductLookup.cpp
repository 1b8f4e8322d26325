/*
 * Answers product, brochure and spread questions by passing them on to the BrochureModel that
 * wire() takes from the context. Without a model the product and brochure look-ups give an empty
 * optional and the info list comes back empty, so a caller cannot tell a missing model from a
 * missing record. getSpreadById needs no model, as it searches the brochure it is given.
 */
#include "BrochureProductLookup.h"

#include "BrochureModel.h"
#include "core/context/Context.h"

void BrochureProductLookup::wire(Context& context)
{
    m_brochures = context.get<BrochureModel>();
}

std::optional<ProductVO> BrochureProductLookup::getProductByBrochureAndSpreadID(
    const QString& brochureId, const QString& spreadId, const QString& productId) const
{
    if (!m_brochures)
        return std::nullopt;
    return m_brochures->getProductByBrochureAndSpreadID(brochureId, spreadId, productId);
}

std::optional<ProductVO>
BrochureProductLookup::getProductByLineNrAndCampaignNo(const QString& lineNr, int campaignNo) const
{
    if (!m_brochures)
        return std::nullopt;
    return m_brochures->getProductByLineNrAndCampaignNo(lineNr, campaignNo);
}

std::optional<BrochureVO>
BrochureProductLookup::getBrochureByBrochureID(const QString& brochureId) const
{
    // Brochure is a pointer type, so no model and no match both end as null here; a hit is
    // returned as a copy of the record.
    const BrochureModel::Brochure brochure =
        m_brochures ? m_brochures->getBrochureByBrochureID(brochureId) : nullptr;
    if (!brochure)
        return std::nullopt;
    return *brochure;
}

std::optional<SpreadVO> BrochureProductLookup::getSpreadById(const BrochureVO& brochure,
                                                             const QString& spreadId) const
{
    return BrochureModel::getSpreadById(brochure, spreadId);
}

QList<QVariantMap>
BrochureProductLookup::getProductInfoList(const QList<std::pair<QString, double>>& lines) const
{
    return m_brochures ? m_brochures->getProductInfoList(lines) : QList<QVariantMap>();
}
