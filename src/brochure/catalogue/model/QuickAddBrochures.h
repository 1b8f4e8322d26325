/*
 * Adapts BrochureModel to the IQuickAddBrochures interface, so that quick add can work against
 * that interface without including the full model.
 */
#pragma once

#include "core/context/Bean.h"
#include "IQuickAddBrochures.h"

// A forward declaration is enough because the class holds only a pointer; the .cpp includes the
// full type.
class BrochureModel;

// The brochure model as quick add reads and drives it. Bean "quickAddBrochures".
class QuickAddBrochures : public Bean, public IQuickAddBrochures {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;

    QList<Brochure> heldBrochures() const override;
    int selectedBrochureIndex() const override;
    int marketDefaultBrochureIndex() const override;
    Brochure quickAddSelectedBrochure() const override;
    void setQuickAddSelectedBrochure(const Brochure& brochure) override;
    std::optional<ProductVO> searchedProduct() const override;
    void setSearchedProduct(const std::optional<ProductVO>& product) override;
    void setSelectedCampaignNumber(double campaignNumber) override;
    std::optional<ProductVO> productExistInBrochure(const BrochureVO& brochure,
                                                    const QString& productId) const override;
    std::optional<ProductVO>
    convertedProductExistInBrochure(const BrochureVO& brochure,
                                    const QString& productId) const override;
    SpreadVO getSpreadByIdInBrochure(const QString& brochureId,
                                     const QString& spreadId) const override;

private:
    // Not owned: wire fetches it and nothing here deletes it. It is null until then, which is why
    // the methods test it before use.
    BrochureModel* m_brochures = nullptr;
};
