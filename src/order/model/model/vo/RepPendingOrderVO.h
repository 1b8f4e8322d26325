#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <limits>

// A pending order of the representative: one row of "RepPendingOrderVO_Tbl", with its detail
// (a RepPendingOrderDetailVO), a priced detail (a PricingDetailsVO) and its address (a
// ShippingAddressVO) stored inside the row; each of the three is null while unset.
struct RepPendingOrderVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString frstNm MEMBER frstNm)
    Q_PROPERTY(QString lastNm MEMBER lastNm)
    Q_PROPERTY(QString orderTyp MEMBER orderTyp)
    Q_PROPERTY(QString orderTypTxt MEMBER orderTypTxt)
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(QString cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString ordStatusCd MEMBER ordStatusCd)
    Q_PROPERTY(QString ordRecipientCd MEMBER ordRecipientCd)
    Q_PROPERTY(QDateTime onlnOrdSbmsnDt MEMBER onlnOrdSbmsnDt)
    Q_PROPERTY(Money orderTotal MEMBER orderTotal)
    Q_PROPERTY(double totalItemCnt MEMBER totalItemCnt)
    Q_PROPERTY(double ordTotQty MEMBER ordTotQty)
    Q_PROPERTY(bool isBrchPckCheck MEMBER isBrchPckCheck)
    Q_PROPERTY(bool isDemoItmCheck MEMBER isDemoItmCheck)
    Q_PROPERTY(bool isOffersCheck MEMBER isOffersCheck)
    Q_PROPERTY(bool isROMatCheck MEMBER isROMatCheck)
    Q_PROPERTY(QVariant repPendingOrderDetailVO MEMBER repPendingOrderDetailVO)
    Q_PROPERTY(QVariant pricingDetailsVO MEMBER pricingDetailsVO)
    Q_PROPERTY(QVariant shippingAddressVO MEMBER shippingAddressVO)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(quint32 ordCmpgnStatus MEMBER ordCmpgnStatus)
    Q_PROPERTY(QString delivDueDt MEMBER delivDueDt)
    Q_PROPERTY(QString dlvryDt MEMBER dlvryDt)
    Q_PROPERTY(QString addrTyp MEMBER addrTyp)
    Q_PROPERTY(qint32 ordAvlbltyInd MEMBER ordAvlbltyInd)
    Q_PROPERTY(QString custId MEMBER custId)
    Q_PROPERTY(QVariantList partiallyQualifiedOffers MEMBER partiallyQualifiedOffers)
    Q_PROPERTY(QVariantList fullyQualifiedOffers MEMBER fullyQualifiedOffers)
    Q_PROPERTY(QVariantMap brchPackItems MEMBER brchPackItems)

public:
    QString frstNm = QStringLiteral("");
    QString lastNm = QStringLiteral("");
    // The order type code ("XPRCP", "IEHD", ...).
    QString orderTyp;
    QString orderTypTxt;
    double ordId = std::numeric_limits<double>::quiet_NaN();
    QString cmpgnYrNr;
    double cmpgnNr = std::numeric_limits<double>::quiet_NaN();
    QString ordStatusCd;
    // "REP" or "CUST", compared without regard to case.
    QString ordRecipientCd = QStringLiteral("");
    QDateTime onlnOrdSbmsnDt;
    Money orderTotal;
    double totalItemCnt = 0;
    double ordTotQty = 0;
    bool isBrchPckCheck = false;
    bool isDemoItmCheck = false;
    bool isOffersCheck = false;
    bool isROMatCheck = false;
    QVariant repPendingOrderDetailVO;
    QVariant pricingDetailsVO;
    QVariant shippingAddressVO;
    bool isSelected = false;
    // 0 future campaign, 1 current, 2 expired.
    quint32 ordCmpgnStatus = 0;
    QString delivDueDt;
    QString dlvryDt;
    // "HOME" for home delivery.
    QString addrTyp = QStringLiteral("");
    qint32 ordAvlbltyInd = 0;
    QString custId = QStringLiteral("");
    QVariantList partiallyQualifiedOffers;
    QVariantList fullyQualifiedOffers;
    // Brochure packs of the pack step: line number to quantity.
    QVariantMap brchPackItems;

    // Every field, two unset reals counting as the same.
    bool operator==(const RepPendingOrderVO& other) const
    {
        return Records::sameFields(*this, other);
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool REP_PENDING_ORDER_MEMBERS = RecordMembers::declare<RepPendingOrderVO>({
    {"id", &RepPendingOrderVO::id},
    {"frstNm", &RepPendingOrderVO::frstNm},
    {"lastNm", &RepPendingOrderVO::lastNm},
    {"orderTyp", &RepPendingOrderVO::orderTyp},
    {"orderTypTxt", &RepPendingOrderVO::orderTypTxt},
    {"ordId", &RepPendingOrderVO::ordId},
    {"cmpgnYrNr", &RepPendingOrderVO::cmpgnYrNr},
    {"cmpgnNr", &RepPendingOrderVO::cmpgnNr},
    {"ordStatusCd", &RepPendingOrderVO::ordStatusCd},
    {"ordRecipientCd", &RepPendingOrderVO::ordRecipientCd},
    {"onlnOrdSbmsnDt", &RepPendingOrderVO::onlnOrdSbmsnDt},
    {"orderTotal", &RepPendingOrderVO::orderTotal},
    {"totalItemCnt", &RepPendingOrderVO::totalItemCnt},
    {"ordTotQty", &RepPendingOrderVO::ordTotQty},
    {"isBrchPckCheck", &RepPendingOrderVO::isBrchPckCheck},
    {"isDemoItmCheck", &RepPendingOrderVO::isDemoItmCheck},
    {"isOffersCheck", &RepPendingOrderVO::isOffersCheck},
    {"isROMatCheck", &RepPendingOrderVO::isROMatCheck},
    {"repPendingOrderDetailVO", &RepPendingOrderVO::repPendingOrderDetailVO},
    {"pricingDetailsVO", &RepPendingOrderVO::pricingDetailsVO},
    {"shippingAddressVO", &RepPendingOrderVO::shippingAddressVO},
    {"isSelected", &RepPendingOrderVO::isSelected},
    {"ordCmpgnStatus", &RepPendingOrderVO::ordCmpgnStatus},
    {"delivDueDt", &RepPendingOrderVO::delivDueDt},
    {"dlvryDt", &RepPendingOrderVO::dlvryDt},
    {"addrTyp", &RepPendingOrderVO::addrTyp},
    {"ordAvlbltyInd", &RepPendingOrderVO::ordAvlbltyInd},
    {"custId", &RepPendingOrderVO::custId},
    {"partiallyQualifiedOffers", &RepPendingOrderVO::partiallyQualifiedOffers},
    {"fullyQualifiedOffers", &RepPendingOrderVO::fullyQualifiedOffers},
    {"brchPackItems", &RepPendingOrderVO::brchPackItems},
});
