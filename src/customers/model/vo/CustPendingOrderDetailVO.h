/*
 * Carries a pending order's detail as a plain value with public fields, its lines held by value in
 * a list. Reals start as NaN to mean "not set", which is why the comparison goes through
 * Records::sameFields instead of a defaulted operator. Many fields also exist under the same names
 * in CustPendingOrderVO, whose orderDetail can hold this record; they are separate copies, and
 * nothing here keeps them in step. The table at the end names each field, id included, for
 * RecordMembers.
 */
#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "CustPendingOrderItemVO.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <limits>

// The detail of one customer's pending order: the customer's contact data and the lines. Kept
// only inside the orderDetail of its list row.
struct CustPendingOrderDetailVO : StoredRecord {
    // Here the properties use MEMBER, so Qt reads and writes the fields directly, with no setter
    // in which to check a value. A new field needs both a property and a row in the table below.
    Q_GADGET
    Q_PROPERTY(double cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(double cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(QString cityNm MEMBER cityNm)
    Q_PROPERTY(QString custAddrTxt MEMBER custAddrTxt)
    Q_PROPERTY(QString pstlCd MEMBER pstlCd)
    Q_PROPERTY(double custId MEMBER custId)
    Q_PROPERTY(QString custOrdDsplyTyp MEMBER custOrdDsplyTyp)
    Q_PROPERTY(QString custStatus MEMBER custStatus)
    Q_PROPERTY(QString dytmStdPhonCd MEMBER dytmStdPhonCd)
    Q_PROPERTY(QString dytmPhonNr MEMBER dytmPhonNr)
    Q_PROPERTY(QString emailAddrTxt MEMBER emailAddrTxt)
    Q_PROPERTY(QString evngStdPhonCd MEMBER evngStdPhonCd)
    Q_PROPERTY(QString evngPhonNr MEMBER evngPhonNr)
    Q_PROPERTY(QString frstNm MEMBER frstNm)
    Q_PROPERTY(QString lastNm MEMBER lastNm)
    Q_PROPERTY(QString mddlNm MEMBER mddlNm)
    Q_PROPERTY(QString mobileStdPhonCd MEMBER mobileStdPhonCd)
    Q_PROPERTY(QString mobilePhonNr MEMBER mobilePhonNr)
    Q_PROPERTY(QDateTime ordDate MEMBER ordDate)
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(Money ordPrice MEMBER ordPrice)
    Q_PROPERTY(QString orgntnSrceCd MEMBER orgntnSrceCd)
    Q_PROPERTY(int valid MEMBER valid)
    Q_PROPERTY(QList<CustPendingOrderItemVO> orderItems MEMBER orderItems)

public:
    // NaN marks a number that was never set, which keeps it distinct from a real 0. Test it with
    // std::isnan: NaN == NaN is false, so a plain comparison would call two freshly made details
    // different.
    double cmpgnNr = std::numeric_limits<double>::quiet_NaN();
    double cmpgnYrNr = std::numeric_limits<double>::quiet_NaN();
    QString cityNm = QStringLiteral("");
    // The address is held as separate texts, not as an AddressVO, so a later change to the
    // customer's AddressVO does not reach this record.
    QString custAddrTxt = QStringLiteral("");
    QString pstlCd = QStringLiteral("");
    // A double here but a QString in CustomerVO, so matching the two needs a conversion. A double
    // holds whole numbers exactly only up to 9007199254740992 (2 to the power 53).
    double custId = std::numeric_limits<double>::quiet_NaN();
    QString custOrdDsplyTyp = QStringLiteral("");
    QString custStatus = QStringLiteral("");
    // Code and number are separate fields, and the evng and mobile pairs below follow the same
    // pattern. Nothing here joins them or checks that both are filled.
    QString dytmStdPhonCd = QStringLiteral("");
    QString dytmPhonNr = QStringLiteral("");
    QString emailAddrTxt = QStringLiteral("");
    QString evngStdPhonCd = QStringLiteral("");
    QString evngPhonNr = QStringLiteral("");
    QString frstNm = QStringLiteral("");
    QString lastNm = QStringLiteral("");
    QString mddlNm = QStringLiteral("");
    QString mobileStdPhonCd = QStringLiteral("");
    QString mobilePhonNr = QStringLiteral("");
    // A default QDateTime is invalid, so check isValid() before formatting or sorting by it.
    QDateTime ordDate;
    double ordId = std::numeric_limits<double>::quiet_NaN();
    // Held on its own: nothing here adds up the itemTotalPrice of the lines, so changing
    // orderItems leaves this price as it was.
    Money ordPrice;
    QString orgntnSrceCd = QStringLiteral("");
    // Unlike the reals, this has no "not set" state: a new detail and one that was given 0 look
    // the same.
    int valid = 0;
    // The list owns its lines by value, and QList shares its storage between copies until one is
    // changed. Editing a detail taken out of a row's QVariant by value therefore leaves the row as
    // it was until the detail is put back.
    QList<CustPendingOrderItemVO> orderItems;

    // Every field, two unset reals counting as the same.
    bool operator==(const CustPendingOrderDetailVO& other) const
    {
        return Records::sameFields(*this, other);
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool CUST_PENDING_ORDER_DETAIL_MEMBERS =
    RecordMembers::declare<CustPendingOrderDetailVO>({
        {"id", &CustPendingOrderDetailVO::id},
        {"cmpgnNr", &CustPendingOrderDetailVO::cmpgnNr},
        {"cmpgnYrNr", &CustPendingOrderDetailVO::cmpgnYrNr},
        {"cityNm", &CustPendingOrderDetailVO::cityNm},
        {"custAddrTxt", &CustPendingOrderDetailVO::custAddrTxt},
        {"pstlCd", &CustPendingOrderDetailVO::pstlCd},
        {"custId", &CustPendingOrderDetailVO::custId},
        {"custOrdDsplyTyp", &CustPendingOrderDetailVO::custOrdDsplyTyp},
        {"custStatus", &CustPendingOrderDetailVO::custStatus},
        {"dytmStdPhonCd", &CustPendingOrderDetailVO::dytmStdPhonCd},
        {"dytmPhonNr", &CustPendingOrderDetailVO::dytmPhonNr},
        {"emailAddrTxt", &CustPendingOrderDetailVO::emailAddrTxt},
        {"evngStdPhonCd", &CustPendingOrderDetailVO::evngStdPhonCd},
        {"evngPhonNr", &CustPendingOrderDetailVO::evngPhonNr},
        {"frstNm", &CustPendingOrderDetailVO::frstNm},
        {"lastNm", &CustPendingOrderDetailVO::lastNm},
        {"mddlNm", &CustPendingOrderDetailVO::mddlNm},
        {"mobileStdPhonCd", &CustPendingOrderDetailVO::mobileStdPhonCd},
        {"mobilePhonNr", &CustPendingOrderDetailVO::mobilePhonNr},
        {"ordDate", &CustPendingOrderDetailVO::ordDate},
        {"ordId", &CustPendingOrderDetailVO::ordId},
        {"ordPrice", &CustPendingOrderDetailVO::ordPrice},
        {"orgntnSrceCd", &CustPendingOrderDetailVO::orgntnSrceCd},
        {"valid", &CustPendingOrderDetailVO::valid},
        {"orderItems", &CustPendingOrderDetailVO::orderItems},
    });
