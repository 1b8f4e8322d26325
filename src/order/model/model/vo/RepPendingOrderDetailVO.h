#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/Records.h"
#include "core/records/StoredRecord.h"
#include "core/utils/Money.h"
#include "OrderItemVO.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <limits>

// The detail of a pending order: its lines with their totals and the counts the checkout's
// add-on steps read. Kept only inside its order's row.
struct RepPendingOrderDetailVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString cmpgnNr MEMBER cmpgnNr)
    Q_PROPERTY(QString cmpgnYrNr MEMBER cmpgnYrNr)
    Q_PROPERTY(double ordId MEMBER ordId)
    Q_PROPERTY(QString orderTyp MEMBER orderTyp)
    Q_PROPERTY(QString orderTypLbl MEMBER orderTypLbl)
    Q_PROPERTY(double totalUnits MEMBER totalUnits)
    Q_PROPERTY(Money totalPrice MEMBER totalPrice)
    Q_PROPERTY(Money totalRepPrice MEMBER totalRepPrice)
    Q_PROPERTY(Money totalEarnings MEMBER totalEarnings)
    Q_PROPERTY(double totalCustomers MEMBER totalCustomers)
    Q_PROPERTY(QDateTime endDate MEMBER endDate)
    Q_PROPERTY(double brchPckCount MEMBER brchPckCount)
    Q_PROPERTY(double repOnlyMatCount MEMBER repOnlyMatCount)
    Q_PROPERTY(double demoItmCount MEMBER demoItmCount)
    Q_PROPERTY(double pqOfrCount MEMBER pqOfrCount)
    Q_PROPERTY(double fqOfrCount MEMBER fqOfrCount)
    Q_PROPERTY(double totalProducts MEMBER totalProducts)
    Q_PROPERTY(QVariant discount MEMBER discount)
    Q_PROPERTY(QList<OrderItemVO> items MEMBER items)

public:
    QString cmpgnNr;
    QString cmpgnYrNr;
    double ordId = std::numeric_limits<double>::quiet_NaN();
    QString orderTyp;
    QString orderTypLbl;
    double totalUnits = 0;
    Money totalPrice;
    Money totalRepPrice;
    Money totalEarnings;
    double totalCustomers = 0;
    QDateTime endDate;
    double brchPckCount = 0;
    double repOnlyMatCount = 0;
    double demoItmCount = 0;
    double pqOfrCount = 0;
    double fqOfrCount = 0;
    double totalProducts = 0;
    // The total's discount object as it came; the number 0 after a failed total; null unset.
    QVariant discount;
    QList<OrderItemVO> items;

    // Every field, two unset reals counting as the same.
    bool operator==(const RepPendingOrderDetailVO& other) const
    {
        return Records::sameFields(*this, other);
    }
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool REP_PENDING_ORDER_DETAIL_MEMBERS =
    RecordMembers::declare<RepPendingOrderDetailVO>({
        {"id", &RepPendingOrderDetailVO::id},
        {"cmpgnNr", &RepPendingOrderDetailVO::cmpgnNr},
        {"cmpgnYrNr", &RepPendingOrderDetailVO::cmpgnYrNr},
        {"ordId", &RepPendingOrderDetailVO::ordId},
        {"orderTyp", &RepPendingOrderDetailVO::orderTyp},
        {"orderTypLbl", &RepPendingOrderDetailVO::orderTypLbl},
        {"totalUnits", &RepPendingOrderDetailVO::totalUnits},
        {"totalPrice", &RepPendingOrderDetailVO::totalPrice},
        {"totalRepPrice", &RepPendingOrderDetailVO::totalRepPrice},
        {"totalEarnings", &RepPendingOrderDetailVO::totalEarnings},
        {"totalCustomers", &RepPendingOrderDetailVO::totalCustomers},
        {"endDate", &RepPendingOrderDetailVO::endDate},
        {"brchPckCount", &RepPendingOrderDetailVO::brchPckCount},
        {"repOnlyMatCount", &RepPendingOrderDetailVO::repOnlyMatCount},
        {"demoItmCount", &RepPendingOrderDetailVO::demoItmCount},
        {"pqOfrCount", &RepPendingOrderDetailVO::pqOfrCount},
        {"fqOfrCount", &RepPendingOrderDetailVO::fqOfrCount},
        {"totalProducts", &RepPendingOrderDetailVO::totalProducts},
        {"discount", &RepPendingOrderDetailVO::discount},
        {"items", &RepPendingOrderDetailVO::items},
    });
