#pragma once

#include "core/records/RecordMembers.h"
#include "core/records/StoredRecord.h"

#include <QVariantMap>

// Messages by error code, kept as the one row of "ErrorCodeVO_Tbl".
struct ErrorCodeVO : StoredRecord {
    Q_GADGET
    Q_PROPERTY(QVariantMap errorCodeDictionary MEMBER errorCodeDictionary)

public:
    // Code (text) to message (text).
    QVariantMap errorCodeDictionary;

    bool operator==(const ErrorCodeVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool ERROR_CODE_MEMBERS = RecordMembers::declare<ErrorCodeVO>({
    {"id", &ErrorCodeVO::id},
    {"errorCodeDictionary", &ErrorCodeVO::errorCodeDictionary},
});
