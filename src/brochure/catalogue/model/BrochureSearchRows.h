/*
 * Lets the product search work on BrochureModel through the IBrochureSearch interface, as a
 * context bean. The model is only forward declared, so including this header does not pull in the
 * model's own. The one field declared here is a pointer to the model, null until it is set after
 * construction.
 */
#pragma once

#include "core/context/Bean.h"
#include "IBrochureSearch.h"

class BrochureModel;

// The brochure model as the product search reads and drives it. Bean "brochureSearchRows".
class BrochureSearchRows : public Bean, public IBrochureSearch {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;

    QList<Brochure> searchBrochures() const override;
    // A shared handle: a change made through it changes the model's own record.
    Brochure selectedBrochure() const override;
    void setSelectedBrochure(const Brochure& brochure) override;
    double selectedCampaignNumber() const override;
    void setSearchImages(const QString& placeholder, const QString& downloadBg) override;
    std::optional<ProductVO> getProductAtRow(qint64 rowId) const override;
    std::optional<ProductVO>
    getProductByBrochureAndSpreadID(const QString& brochureId, const QString& spreadId,
                                    const QString& productId) const override;
    ProductVO productObjectToVo(const QVariantMap& row) const override;
    Brochure getBrochureByBrochureID(const QString& brochureId) const override;
    std::optional<SpreadVO> getSpreadById(const BrochureVO& brochure,
                                          const QString& spreadId) const override;
    SearchedProductVO addSearchProduct(const BrochureVO& brochure,
                                       const std::optional<SpreadVO>& spread,
                                       const ProductVO& product) const override;
    SearchedProductVO searchPlaceRow(const BrochureVO& brochure,
                                     const std::optional<SpreadVO>& spread) const override;
    SearchedProductVO addSearchOfferProduct(const RepItemVO& item) override;
    // The weak pointer does not keep the product source alive, so a reader has to lock it and cope
    // with a source that is gone.
    QList<SearchedProductVO>
    addSearchOfferProducts(const QList<RepItemVO>& items,
                           const std::weak_ptr<const SearchRowProduct::Source>& products) override;
    void addIemInWhistlist(const SearchedProductVO& row) override;

private:
    // Needs its null initialiser because the constructors are inherited from Bean and cannot set
    // it.
    BrochureModel* m_brochures = nullptr;
};
