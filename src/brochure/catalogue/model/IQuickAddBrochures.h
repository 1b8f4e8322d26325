#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/ProductVO.h"
#include "brochure/catalogue/model/vo/SpreadVO.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <optional>

// The brochure model as quick add reads and writes it: the held brochures, the shared
// selections (selectedBrochure, searchedProduct, selectedCampaignNumber) and the product and
// spread look-ups. Brochures are the model's own records (shared handles).
class IQuickAddBrochures {
public:
    using Brochure = QSharedPointer<BrochureVO>;

    virtual ~IQuickAddBrochures() = default;

    virtual QList<Brochure> heldBrochures() const = 0;
    // The position last chosen on the brochure list.
    virtual int selectedBrochureIndex() const = 0;
    // The position of the market's default brochure.
    virtual int marketDefaultBrochureIndex() const = 0;
    // Null when none is chosen.
    virtual Brochure quickAddSelectedBrochure() const = 0;
    virtual void setQuickAddSelectedBrochure(const Brochure& brochure) = 0;
    virtual std::optional<ProductVO> searchedProduct() const = 0;
    virtual void setSearchedProduct(const std::optional<ProductVO>& product) = 0;
    virtual void setSelectedCampaignNumber(double campaignNumber) = 0;
    // The brochure's product with exactly that product number; none when absent or unreadable.
    virtual std::optional<ProductVO> productExistInBrochure(const BrochureVO& brochure,
                                                            const QString& productId) const = 0;
    // The brochure's product whose number equals productId read as an integer ("0123" finds
    // "123"); none when absent or unreadable.
    virtual std::optional<ProductVO>
    convertedProductExistInBrochure(const BrochureVO& brochure, const QString& productId) const = 0;
    // An empty spread when the brochure or the spread is not held.
    virtual SpreadVO getSpreadByIdInBrochure(const QString& brochureId,
                                             const QString& spreadId) const = 0;
};
