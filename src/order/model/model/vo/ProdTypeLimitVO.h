#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// The highest quantity of one order line of a product type, a row of "ProdTypeLimitVO_Tbl".
// restrict 0: a quantity above the limit may still be confirmed; any other value refuses it.
struct ProdTypeLimitVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QString prodType MEMBER prodType)
    Q_PROPERTY(double prodLimit MEMBER prodLimit)
    Q_PROPERTY(int restrict MEMBER restrict)

public:
    QString prodType = QStringLiteral("");
    // A limit made without a stored row (no look-up possible) is the look-up's own "no limit".
    double prodLimit = 999;
    int restrict = 0;

    bool operator==(const ProdTypeLimitVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool PROD_TYPE_LIMIT_MEMBERS = RecordMembers::declare<ProdTypeLimitVO>({
    {"id", &ProdTypeLimitVO::id},
    {"prodType", &ProdTypeLimitVO::prodType},
    {"prodLimit", &ProdTypeLimitVO::prodLimit},
    {"restrict", &ProdTypeLimitVO::restrict},
});
