#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <limits>

// One order a customer sent the representative: a row of "CustPendingOrderVO_Tbl" in the plain
// database. orderDetail holds the CustPendingOrderDetailVO once a detail was attached (null
// before), stored whole in the row with its lines.
struct CustPendingOrderVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
    Q_PROPERTY(QString lastNm MEMBER lastNm)
    Q_PROPERTY(QDateTime ordDate MEMBER ordDate)
    Q_PROPERTY(Money ordPrice MEMBER ordPrice)
    Q_PROPERTY(QString custStatus MEMBER custStatus)
    Q_PROPERTY(int valid MEMBER valid)
    Q_PROPERTY(QString ordCmpgnStatus MEMBER ordCmpgnStatus)
    Q_PROPERTY(double custId MEMBER custId)
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(double cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString orgntnSrceCd MEMBER orgntnSrceCd)
    Q_PROPERTY(QString orgntnTyp MEMBER orgntnTyp)
    Q_PROPERTY(QString custOrdDsplyTyp MEMBER custOrdDsplyTyp)
    Q_PROPERTY(int isDetailViewed MEMBER isDetailViewed)
    Q_PROPERTY(QVariant orderDetail MEMBER orderDetail)

public:
    QString emailAddrTxt = QStringLiteral("");
    QString frstNm = QStringLiteral("");
    QString lastNm = QStringLiteral("");
    QDateTime ordDate;
    Money ordPrice;
    // "new" (any case) marks a new customer.
    QString custStatus = QStringLiteral("");
    int valid = 0;
    QString ordCmpgnStatus = QStringLiteral("");
    double custId = std::numeric_limits<double>::quiet_NaN();
    double ordId = std::numeric_limits<double>::quiet_NaN();
    double cmpgnYrNr = std::numeric_limits<double>::quiet_NaN();
    double cmpgnNr = std::numeric_limits<double>::quiet_NaN();
    QString orgntnSrceCd = QStringLiteral("");
    QString orgntnTyp = QStringLiteral("");
    QString custOrdDsplyTyp = QStringLiteral("");
    // 1 once the representative opened the order's detail.
    int isDetailViewed = 0;
    QVariant orderDetail;

    // Every field, two unset reals counting as the same.
    bool operator==(const CustPendingOrderVO& other) const
    {
        return Records::sameFields(*this, other);
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CUST_PENDING_ORDER_MEMBERS = RecordMembers::declare<CustPendingOrderVO>({
    {"id", &CustPendingOrderVO::id},
    {"emailAddrTxt", &CustPendingOrderVO::emailAddrTxt},
    {"frstNm", &CustPendingOrderVO::frstNm},
    {"lastNm", &CustPendingOrderVO::lastNm},
    {"ordDate", &CustPendingOrderVO::ordDate},
    {"ordPrice", &CustPendingOrderVO::ordPrice},
    {"custStatus", &CustPendingOrderVO::custStatus},
    {"valid", &CustPendingOrderVO::valid},
    {"ordCmpgnStatus", &CustPendingOrderVO::ordCmpgnStatus},
    {"custId", &CustPendingOrderVO::custId},
    {"ordId", &CustPendingOrderVO::ordId},
    {"cmpgnYrNr", &CustPendingOrderVO::cmpgnYrNr},
    {"cmpgnNr", &CustPendingOrderVO::cmpgnNr},
    {"orgntnSrceCd", &CustPendingOrderVO::orgntnSrceCd},
    {"orgntnTyp", &CustPendingOrderVO::orgntnTyp},
    {"custOrdDsplyTyp", &CustPendingOrderVO::custOrdDsplyTyp},
    {"isDetailViewed", &CustPendingOrderVO::isDetailViewed},
    {"orderDetail", &CustPendingOrderVO::orderDetail},
});
