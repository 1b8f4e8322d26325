/*
 * Gives the search access to the BrochureModel that wire() takes from the context: its brochures,
 * its current selection, its product look-ups and the building of search rows. It keeps no data
 * besides that pointer, so what is set here lands in the model and is seen by its other users.
 * Without a model, setters do nothing and getters return empty or default values.
 * productObjectToVo and getSpreadById work without one, as they call static functions.
 */
#include "BrochureSearchRows.h"

#include "BrochureModel.h"
#include "BrochureProductTable.h"
#include "core/context/Context.h"

void BrochureSearchRows::wire(Context& context)
{
    m_brochures = context.get<BrochureModel>();
}

QList<BrochureSearchRows::Brochure> BrochureSearchRows::searchBrochures() const
{
    // The list is a copy, but its entries are pointers, so they lead to the model's own brochures.
    return m_brochures ? m_brochures->brochuresCollection : QList<Brochure>();
}

BrochureSearchRows::Brochure BrochureSearchRows::selectedBrochure() const
{
    return m_brochures ? m_brochures->selectedBrochure : Brochure();
}

void BrochureSearchRows::setSelectedBrochure(const Brochure& brochure)
{
    if (m_brochures)
        m_brochures->selectedBrochure = brochure;
}

double BrochureSearchRows::selectedCampaignNumber() const
{
    // 0 stands for "no model" here, so a caller cannot tell it from a stored 0.
    return m_brochures ? m_brochures->selectedCampaignNumber : 0;
}

void BrochureSearchRows::setSearchImages(const QString& placeholder, const QString& downloadBg)
{
    if (!m_brochures)
        return;
    m_brochures->iconPlaceholder = placeholder;
    m_brochures->thumbDownloadBg = downloadBg;
}

std::optional<ProductVO> BrochureSearchRows::getProductAtRow(qint64 rowId) const
{
    return m_brochures ? m_brochures->getProductAtRow(rowId) : std::nullopt;
}

std::optional<ProductVO> BrochureSearchRows::getProductByBrochureAndSpreadID(
    const QString& brochureId, const QString& spreadId, const QString& productId) const
{
    return m_brochures
               ? m_brochures->getProductByBrochureAndSpreadID(brochureId, spreadId, productId)
               : std::nullopt;
}

ProductVO BrochureSearchRows::productObjectToVo(const QVariantMap& row) const
{
    return BrochureProductTable::productObjectToVo(row);
}

BrochureSearchRows::Brochure BrochureSearchRows::getBrochureByBrochureID(const QString& id) const
{
    return m_brochures ? m_brochures->getBrochureByBrochureID(id) : Brochure();
}

std::optional<SpreadVO> BrochureSearchRows::getSpreadById(const BrochureVO& brochure,
                                                          const QString& spreadId) const
{
    return BrochureModel::getSpreadById(brochure, spreadId);
}

SearchedProductVO BrochureSearchRows::addSearchProduct(const BrochureVO& brochure,
                                                       const std::optional<SpreadVO>& spread,
                                                       const ProductVO& product) const
{
    // The return type has no empty state, so a missing model yields a default-built row; the other
    // row builders below do the same.
    return m_brochures ? m_brochures->addSearchProduct(brochure, spread, product)
                       : SearchedProductVO();
}

SearchedProductVO BrochureSearchRows::searchPlaceRow(const BrochureVO& brochure,
                                                     const std::optional<SpreadVO>& spread) const
{
    return m_brochures ? m_brochures->searchPlaceRow(brochure, spread) : SearchedProductVO();
}

SearchedProductVO BrochureSearchRows::addSearchOfferProduct(const RepItemVO& item)
{
    return m_brochures ? m_brochures->addSearchOfferProduct(item) : SearchedProductVO();
}

QList<SearchedProductVO> BrochureSearchRows::addSearchOfferProducts(
    const QList<RepItemVO>& items, const std::weak_ptr<const SearchRowProduct::Source>& products)
{
    // One default row per item, not an empty list, so that callers can still pair rows with items
    // by index: three items give three rows.
    if (!m_brochures)
        return QList<SearchedProductVO>(items.size());
    // The source is handed on as a weak pointer, so this call does not keep it alive.
    return m_brochures->addSearchOfferProducts(items, products);
}

void BrochureSearchRows::addIemInWhistlist(const SearchedProductVO& row)
{
    if (m_brochures)
        m_brochures->addIemInWhistlist(row);
}
