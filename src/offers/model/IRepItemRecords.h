#pragma once

#include "RepItemVO.h"

#include <QVariantMap>

// The item catalogue's rows as records, for features that read RepItemVO_Tbl themselves (the
// product search). Implemented by the offers model.
class IRepItemRecords {
public:
    virtual ~IRepItemRecords() = default;

    // The row's columns that are RepItemVO fields, into a new record.
    virtual RepItemVO repItemObjectToVo(const QVariantMap& row) const = 0;
};
