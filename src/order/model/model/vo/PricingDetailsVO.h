#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "OrderItemVO.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <limits>

// The priced totals of one pending order or of a selection of orders, with the priced lines.
struct PricingDetailsVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(double orderId MEMBER orderId)
    Q_PROPERTY(QString orderCampaignNr MEMBER orderCampaignNr)
    Q_PROPERTY(QString orderCampaignYear MEMBER orderCampaignYear)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString statusCod MEMBER statusCod)
    Q_PROPERTY(Money brchrPrc MEMBER brchrPrc)
    Q_PROPERTY(Money repPrc MEMBER repPrc)
    Q_PROPERTY(Money totalErngs MEMBER totalErngs)
    Q_PROPERTY(double totalProducts MEMBER totalProducts)
    Q_PROPERTY(double totalUnits MEMBER totalUnits)
    Q_PROPERTY(QVariant discount MEMBER discount)
    Q_PROPERTY(QVariant charges MEMBER charges)
    Q_PROPERTY(QList<OrderItemVO> items MEMBER items)

public:
    double orderId = std::numeric_limits<double>::quiet_NaN();
    QString orderCampaignNr;
    QString orderCampaignYear;
    QString status;
    QString statusCod;
    Money brchrPrc;
    Money repPrc;
    Money totalErngs;
    double totalProducts = 0;
    double totalUnits = 0;
    // The answer's objects, unchanged.
    QVariant discount;
    QVariant charges;
    QList<OrderItemVO> items;

    // Every field, two unset reals counting as the same.
    bool operator==(const PricingDetailsVO& other) const
    {
        return Records::sameFields(*this, other);
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool PRICING_DETAILS_MEMBERS = RecordMembers::declare<PricingDetailsVO>({
    {"id", &PricingDetailsVO::id},
    {"orderId", &PricingDetailsVO::orderId},
    {"orderCampaignNr", &PricingDetailsVO::orderCampaignNr},
    {"orderCampaignYear", &PricingDetailsVO::orderCampaignYear},
    {"status", &PricingDetailsVO::status},
    {"statusCod", &PricingDetailsVO::statusCod},
    {"brchrPrc", &PricingDetailsVO::brchrPrc},
    {"repPrc", &PricingDetailsVO::repPrc},
    {"totalErngs", &PricingDetailsVO::totalErngs},
    {"totalProducts", &PricingDetailsVO::totalProducts},
    {"totalUnits", &PricingDetailsVO::totalUnits},
    {"discount", &PricingDetailsVO::discount},
    {"charges", &PricingDetailsVO::charges},
    {"items", &PricingDetailsVO::items},
});
