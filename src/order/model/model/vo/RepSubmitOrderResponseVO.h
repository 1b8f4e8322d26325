#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"

#include <QDateTime>
#include <QString>

// The priced result of the last successful submission, as the confirmation shows it. Held in
// memory by the pending order model only; each successful answer makes a new record, so a
// confirmation never shows an earlier order's numbers.
struct RepSubmitOrderResponseVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString ordCnfrmtnNbr MEMBER ordCnfrmtnNbr)
    Q_PROPERTY(Money balAmt MEMBER balAmt)
    Q_PROPERTY(Money amtDueAmt MEMBER amtDueAmt)
    Q_PROPERTY(Money vendorAmt MEMBER vendorAmt)
    Q_PROPERTY(Money estmtdOrderTotal MEMBER estmtdOrderTotal)
    Q_PROPERTY(Money totalAmt MEMBER totalAmt)
    Q_PROPERTY(Money shipFeeAmt MEMBER shipFeeAmt)
    Q_PROPERTY(Money taxAmt MEMBER taxAmt)
    Q_PROPERTY(QDateTime orderDt MEMBER orderDt)
    Q_PROPERTY(Money tevarOrderTotal MEMBER tevarOrderTotal)
    Q_PROPERTY(Money discountAmt MEMBER discountAmt)

public:
    QString ordCnfrmtnNbr = QStringLiteral("");
    Money balAmt;
    Money amtDueAmt;
    Money vendorAmt;
    Money estmtdOrderTotal;
    Money totalAmt;
    Money shipFeeAmt;
    Money taxAmt;
    QDateTime orderDt;
    Money tevarOrderTotal;
    Money discountAmt;

    bool operator==(const RepSubmitOrderResponseVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool REP_SUBMIT_ORDER_RESPONSE_MEMBERS =
    RecordMembers::declare<RepSubmitOrderResponseVO>({
        {"id", &RepSubmitOrderResponseVO::id},
        {"ordCnfrmtnNbr", &RepSubmitOrderResponseVO::ordCnfrmtnNbr},
        {"balAmt", &RepSubmitOrderResponseVO::balAmt},
        {"amtDueAmt", &RepSubmitOrderResponseVO::amtDueAmt},
        {"vendorAmt", &RepSubmitOrderResponseVO::vendorAmt},
        {"estmtdOrderTotal", &RepSubmitOrderResponseVO::estmtdOrderTotal},
        {"totalAmt", &RepSubmitOrderResponseVO::totalAmt},
        {"shipFeeAmt", &RepSubmitOrderResponseVO::shipFeeAmt},
        {"taxAmt", &RepSubmitOrderResponseVO::taxAmt},
        {"orderDt", &RepSubmitOrderResponseVO::orderDt},
        {"tevarOrderTotal", &RepSubmitOrderResponseVO::tevarOrderTotal},
        {"discountAmt", &RepSubmitOrderResponseVO::discountAmt},
    });
