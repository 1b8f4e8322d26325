#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QString>

#include <limits>

// One line of a customer's pending order. It has no table of its own: the lines live, stored
// whole, in the orderItems of their detail.
struct CustPendingOrderItemVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString brchrPrcAmt MEMBER brchrPrcAmt)
    Q_PROPERTY(double itemCampaignNr MEMBER itemCampaignNr)
    Q_PROPERTY(double itemCampaignYear MEMBER itemCampaignYear)
    Q_PROPERTY(Money itemTotalPrice MEMBER itemTotalPrice)
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(QString lineNrDesc MEMBER lineNrDesc)
    Q_PROPERTY(QString ordDetlId MEMBER ordDetlId)
    Q_PROPERTY(int qty MEMBER qty)
    Q_PROPERTY(QString shpngFcltyCd MEMBER shpngFcltyCd)
    Q_PROPERTY(int validItem MEMBER validItem)
    Q_PROPERTY(QString validationError MEMBER validationError)
    Q_PROPERTY(int pageNumber MEMBER pageNumber)
    Q_PROPERTY(QString imagePath MEMBER imagePath)
    Q_PROPERTY(QString spreadID MEMBER spreadID)
    Q_PROPERTY(QString brochureID MEMBER brochureID)
    Q_PROPERTY(QString avlbltyCd MEMBER avlbltyCd)

public:
    // The brochure price as the gateway sent it.
    QString brchrPrcAmt = QStringLiteral("");
    double itemCampaignNr = std::numeric_limits<double>::quiet_NaN();
    double itemCampaignYear = std::numeric_limits<double>::quiet_NaN();
    Money itemTotalPrice;
    QString lineNr = QStringLiteral("");
    QString lineNrDesc = QStringLiteral("");
    QString ordDetlId = QStringLiteral("");
    int qty = 0;
    QString shpngFcltyCd = QStringLiteral("");
    int validItem = 0;
    QString validationError = QStringLiteral("");
    int pageNumber = 0;
    QString imagePath = QStringLiteral("");
    QString spreadID = QStringLiteral("");
    QString brochureID = QStringLiteral("");
    // The market's availability code.
    QString avlbltyCd = QStringLiteral("");

    // Every field, two unset reals counting as the same.
    bool operator==(const CustPendingOrderItemVO& other) const
    {
        return Records::sameFields(*this, other);
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CUST_PENDING_ORDER_ITEM_MEMBERS = RecordMembers::declare<CustPendingOrderItemVO>({
    {"id", &CustPendingOrderItemVO::id},
    {"brchrPrcAmt", &CustPendingOrderItemVO::brchrPrcAmt},
    {"itemCampaignNr", &CustPendingOrderItemVO::itemCampaignNr},
    {"itemCampaignYear", &CustPendingOrderItemVO::itemCampaignYear},
    {"itemTotalPrice", &CustPendingOrderItemVO::itemTotalPrice},
    {"lineNr", &CustPendingOrderItemVO::lineNr},
    {"lineNrDesc", &CustPendingOrderItemVO::lineNrDesc},
    {"ordDetlId", &CustPendingOrderItemVO::ordDetlId},
    {"qty", &CustPendingOrderItemVO::qty},
    {"shpngFcltyCd", &CustPendingOrderItemVO::shpngFcltyCd},
    {"validItem", &CustPendingOrderItemVO::validItem},
    {"validationError", &CustPendingOrderItemVO::validationError},
    {"pageNumber", &CustPendingOrderItemVO::pageNumber},
    {"imagePath", &CustPendingOrderItemVO::imagePath},
    {"spreadID", &CustPendingOrderItemVO::spreadID},
    {"brochureID", &CustPendingOrderItemVO::brochureID},
    {"avlbltyCd", &CustPendingOrderItemVO::avlbltyCd},
});
