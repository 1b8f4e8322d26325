#pragma once

#include "brochure/catalogue/model/vo/BrochureVO.h"
#include "brochure/catalogue/model/vo/ProductVO.h"
#include "brochure/catalogue/model/vo/SpreadVO.h"
#include "offers/model/vo/RepItemVO.h"
#include "search/model/vo/SearchedProductVO.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// The brochure model as the product search uses it: the held brochures and the one chosen for
// a product picker, the row builders, the look-ups a row needs and the hand-over to the bag.
// Brochures are the model's own records (shared handles).
class IBrochureSearch {
public:
    using Brochure = QSharedPointer<BrochureVO>;

    virtual ~IBrochureSearch() = default;

    virtual QList<Brochure> searchBrochures() const = 0;
    // selectedBrochure: null or empty when none is chosen.
    virtual Brochure selectedBrochure() const = 0;
    virtual void setSelectedBrochure(const Brochure& brochure) = 0;
    // Chosen on a quick add screen; 0 when none is.
    virtual double selectedCampaignNumber() const = 0;
    // iconPlaceholder and thumbDownloadBg, copied onto every row built afterwards.
    virtual void setSearchImages(const QString& placeholder, const QString& downloadBg) = 0;

    // The product stored at that row of the product table, and the one with those ids.
    virtual std::optional<ProductVO> getProductAtRow(qint64 rowId) const = 0;
    virtual std::optional<ProductVO>
    getProductByBrochureAndSpreadID(const QString& brochureId, const QString& spreadId,
                                    const QString& productId) const = 0;
    // A result row of the product table as a product.
    virtual ProductVO productObjectToVo(const QVariantMap& row) const = 0;
    // The held brochure with that id; an empty one when none has it, none without brochures.
    virtual Brochure getBrochureByBrochureID(const QString& brochureId) const = 0;
    // The brochure's spread with that id; an empty one when none has it, none without spreads.
    virtual std::optional<SpreadVO> getSpreadById(const BrochureVO& brochure,
                                                  const QString& spreadId) const = 0;

    virtual SearchedProductVO addSearchProduct(const BrochureVO& brochure,
                                               const std::optional<SpreadVO>& spread,
                                               const ProductVO& product) const = 0;
    // addSearchProduct without the product: a product's row is this row with its product.
    virtual SearchedProductVO searchPlaceRow(const BrochureVO& brochure,
                                             const std::optional<SpreadVO>& spread) const = 0;
    virtual SearchedProductVO addSearchOfferProduct(const RepItemVO& item) = 0;
    // addSearchOfferProduct of each item, in order, each row's product listed: read whole
    // through products when first asked for.
    virtual QList<SearchedProductVO>
    addSearchOfferProducts(const QList<RepItemVO>& items,
                           const std::weak_ptr<const SearchRowProduct::Source>& products) = 0;
    // The row as a bag line, with the row's own quantity.
    virtual void addIemInWhistlist(const SearchedProductVO& row) = 0;
};
