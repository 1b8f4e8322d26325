#pragma once

#include "core/service/GatewayModel.h"
#include "ICheckoutPricing.h"
#include "IPricingDetailModel.h"
#include "order/model/model/vo/PricingDetailsVO.h"
#include "order/model/model/vo/RepPendingOrderVO.h"

#include <optional>

class AppConfigModel;
class IBrochureProductLookup;
class IBrochureProfile;
class LocalDataModel;
class RepPendingOrderModel;
struct RepPendingOrderDetailVO;
struct FullRepOrderingVO;

// The pricing of the selected pending order or of a multiple selection ("calcOrder" with the
// request type "pricing"), held as a PricingDetailsVO and added as a row to
// "PricingDetailsVO_Tbl" at each success; and, through the same service with the request type
// "offer", the qualified offers and the discount of one order, written into the pending order
// model's selected order. isDirty marks the held pricing as stale for the checkout screens.
class PricingDetailModel : public GatewayModel,
                           public IPricingDetailModel,
                           public ICheckoutPricing {
    Q_OBJECT
public:
    static inline const QString CALC_ORDER = QStringLiteral("calc_order");
    static inline const QString CALC_OFFERS = QStringLiteral("calc_offers");

    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    void loadOffers(const RepPendingOrderVO& order) override;
    bool lastPricingSucceeded() const override { return isApiResposneScs; }
    const PricingDetailsVO* pricingDetails() const override
    {
        return pricingDetailsVO ? &*pricingDetailsVO : nullptr;
    }
    // skipShipmentOpt false (the review step) sends the chosen delivery type in market "US".
    void loadPricingDetails(const RepPendingOrderVO& order, bool skipShipmentOpt = true) override;

    // After the outage check found no outage: reads the answer that waited for it.
    void checkOutage() override;

    bool isDirty() const override { return m_dirty; }
    void setDirty(bool dirty) override { m_dirty = dirty; }
    bool isPartQflOffersLoaded() const override { return m_partQflOffersLoaded; }
    void setPartQflOffersLoaded(bool loaded) override { m_partQflOffersLoaded = loaded; }

    // The pricing read last; replaced at the start of reading every successful answer.
    std::optional<PricingDetailsVO> pricingDetailsVO;
    // The last pricing answer was read successfully.
    bool isApiResposneScs = false;

protected:
    void onAnswer(const GatewayAnswer& answer) override;
    void onRefused(const GatewayAnswer& answer) override;
    void onUnreadableAnswer(const GatewayCall& call) override;

private:
    GatewayCall calcCall(const QString& action, const QVariantMap& fields) const;
    const FullRepOrderingVO* ordering() const;
    bool awaitsOutageCheck(const GatewayAnswer& answer);
    void parse(const GatewayAnswer& answer);
    void parsePricingOffers(const GatewayAnswer& answer);
    void parsePricingTotal(const GatewayAnswer& answer);
    void readPricing(const GatewayAnswer& answer);
    void applyOffers(const QJsonObject& order);
    RepPendingOrderDetailVO* currentDetail() const;
    void raiseNotPriced(const GatewayAnswer& answer);

    AppConfigModel* m_config = nullptr;
    LocalDataModel* m_local = nullptr;
    RepPendingOrderModel* m_orders = nullptr;
    IBrochureProfile* m_profile = nullptr;
    IBrochureProductLookup* m_products = nullptr;
    bool m_dirty = true;
    bool m_partQflOffersLoaded = false;
    std::optional<GatewayAnswer> m_awaitingOutage;
};
