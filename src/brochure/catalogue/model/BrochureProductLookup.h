#pragma once

#include "core/context/Bean.h"
#include "IBrochureProductInfo.h"
#include "IBrochureProductLookup.h"

class BrochureModel;

// The brochure model's stored products, brochures and spreads as the bag and the customers'
// orders read them, in the forms they ask for. Bean "brochureProductLookup".
class BrochureProductLookup : public Bean,
                              public IBrochureProductLookup,
                              public IBrochureProductInfo {
    Q_OBJECT
public:
    using Bean::Bean;

    void wire(Context& context) override;

    std::optional<ProductVO>
    getProductByBrochureAndSpreadID(const QString& brochureId, const QString& spreadId,
                                    const QString& productId) const override;
    std::optional<ProductVO> getProductByLineNrAndCampaignNo(const QString& lineNr,
                                                             int campaignNo) const override;
    std::optional<BrochureVO> getBrochureByBrochureID(const QString& brochureId) const override;
    std::optional<SpreadVO> getSpreadById(const BrochureVO& brochure,
                                          const QString& spreadId) const override;
    QList<QVariantMap>
    getProductInfoList(const QList<std::pair<QString, double>>& lines) const override;

private:
    BrochureModel* m_brochures = nullptr;
};
