/*
 * Resolves a listed key to its product, first by row id and then by brochure, spread and product
 * id; without a brochure source it finds nothing.
 */
#include "SearchProductStore.h"

#include "brochure/catalogue/model/IBrochureSearch.h"

namespace {
bool isListed(const ProductVO& product, const SearchRowProduct::Key& key)
{
    return product.productID == key.productID && product.brochureID == key.brochureID &&
           product.spreadID == key.spreadID;
}
} // namespace

SearchProductStore::SearchProductStore(const IBrochureSearch* brochures)
    : m_brochures(brochures)
{}

std::optional<ProductVO> SearchProductStore::product(const SearchRowProduct::Key& key) const
{
    if (!m_brochures)
        return std::nullopt;
    std::optional<ProductVO> found = m_brochures->getProductAtRow(key.rowId);
    // A rewritten table can give the row id to another product, so a hit counts only when all
    // three ids agree.
    if (found && isListed(*found, key))
        return found;
    return m_brochures->getProductByBrochureAndSpreadID(key.brochureID, key.spreadID,
                                                        key.productID);
}
