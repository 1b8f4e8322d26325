#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// One orderable variant (a shade, a size) of a deal. Kept only inside its deal's row: the
// table named here gets no rows of its own.
struct DealsVariantsVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Column:attributeValue", "attributeValue ")
    Q_CLASSINFO("Column:lineNr", "lineNumber")
    Q_PROPERTY(int batchId MEMBER batchId)
    Q_PROPERTY(int dealId MEMBER dealId)
    Q_PROPERTY(int variantId MEMBER variantId)
    Q_PROPERTY(QString FSCId MEMBER FSCId)
    Q_PROPERTY(int inventory MEMBER inventory)
    Q_PROPERTY(QString attributeValue MEMBER attributeValue)
    Q_PROPERTY(QString lineNr MEMBER lineNr)
    Q_PROPERTY(QString orderStatus MEMBER orderStatus)

public:
    // The owning deal's batch.
    int batchId = 0;
    int dealId = 0;
    int variantId = 0;
    QString FSCId = QStringLiteral("");
    int inventory = 0;
    // Empty for a deal without real variants.
    QString attributeValue = QStringLiteral("");
    // The catalogue line number.
    QString lineNr = QStringLiteral("");
    // Set only from a refused line of a purchase.
    QString orderStatus = QStringLiteral("");

    bool operator==(const DealsVariantsVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool DEALS_VARIANTS_MEMBERS = RecordMembers::declare<DealsVariantsVO>({
    {"id", &DealsVariantsVO::id},
    {"batchId", &DealsVariantsVO::batchId},
    {"dealId", &DealsVariantsVO::dealId},
    {"variantId", &DealsVariantsVO::variantId},
    {"FSCId", &DealsVariantsVO::FSCId},
    {"inventory", &DealsVariantsVO::inventory},
    {"attributeValue", &DealsVariantsVO::attributeValue},
    {"lineNr", &DealsVariantsVO::lineNr},
    {"orderStatus", &DealsVariantsVO::orderStatus},
});
