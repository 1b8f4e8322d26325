#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QString>

// One pick-up point type of the type filter; the first entry of a list is "all".
struct PupVO : StoredRecord {
    Q_GADGET
    Q_CLASSINFO("Table", "Pup_Tbl")
    Q_PROPERTY(QString pupCode MEMBER pupCode)
    Q_PROPERTY(QString pupName MEMBER pupName)

public:
    QString pupCode = QStringLiteral("");
    QString pupName = QStringLiteral("");

    bool operator==(const PupVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool PUP_MEMBERS = RecordMembers::declare<PupVO>({
    {"id", &PupVO::id},
    {"pupCode", &PupVO::pupCode},
    {"pupName", &PupVO::pupName},
});
