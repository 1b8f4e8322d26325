#pragma once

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
