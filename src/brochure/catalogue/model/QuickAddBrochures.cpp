/*
 * Hands each quick add call straight on to the shared BrochureModel and keeps no brochure data of
 * its own. wire must run first, since it fetches the model that the other methods go through.
 * While no model is held, reads give an empty or zero result and writes are dropped without any
 * error.
 */
#include "QuickAddBrochures.h"

#include "BrochureModel.h"
#include "core/context/Context.h"

void QuickAddBrochures::wire(Context& context)
{
    m_brochures = context.get<BrochureModel>();
}

QList<QuickAddBrochures::Brochure> QuickAddBrochures::heldBrochures() const
{
    return m_brochures ? m_brochures->brochuresCollection : QList<Brochure>();
}

int QuickAddBrochures::selectedBrochureIndex() const
{
    // The fallback 0 is also the first position in the list, so check that heldBrochures is not
    // empty before indexing with it.
    return m_brochures ? m_brochures->selectedBrochureIndex : 0;
}

int QuickAddBrochures::marketDefaultBrochureIndex() const
{
    return m_brochures ? m_brochures->mrktDefaultBrIndex : 0;
}

QuickAddBrochures::Brochure QuickAddBrochures::quickAddSelectedBrochure() const
{
    return m_brochures ? m_brochures->selectedBrochure : Brochure();
}

void QuickAddBrochures::setQuickAddSelectedBrochure(const Brochure& brochure)
{
    // Replaces the selection held in the model itself, so whatever else reads selectedBrochure
    // there sees the change too.
    if (m_brochures)
        m_brochures->selectedBrochure = brochure;
}

std::optional<ProductVO> QuickAddBrochures::searchedProduct() const
{
    return m_brochures ? m_brochures->searchedProduct : std::nullopt;
}

void QuickAddBrochures::setSearchedProduct(const std::optional<ProductVO>& product)
{
    if (m_brochures)
        m_brochures->searchedProduct = product;
}

void QuickAddBrochures::setSelectedCampaignNumber(double campaignNumber)
{
    if (m_brochures)
        m_brochures->selectedCampaignNumber = campaignNumber;
}

std::optional<ProductVO> QuickAddBrochures::productExistInBrochure(const BrochureVO& brochure,
                                                                   const QString& productId) const
{
    return m_brochures ? m_brochures->productExistInBrochure(brochure, productId) : std::nullopt;
}

std::optional<ProductVO>
QuickAddBrochures::convertedProductExistInBrochure(const BrochureVO& brochure,
                                                   const QString& productId) const
{
    return m_brochures ? m_brochures->convertedProductExistInBrochure(brochure, productId)
                       : std::nullopt;
}

SpreadVO QuickAddBrochures::getSpreadByIdInBrochure(const QString& brochureId,
                                                    const QString& spreadId) const
{
    // The result is not optional: without a model the caller gets a default spread, with both
    // image states at -1.
    return m_brochures ? m_brochures->getSpreadByIdInBrochure(brochureId, spreadId) : SpreadVO();
}
