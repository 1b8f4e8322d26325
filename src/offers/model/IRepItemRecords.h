#pragma once

#include "offers/model/vo/RepItemVO.h"

#include <QVariantMap>

#include <functional>

class SqlStatement;

// The item catalogue's rows as records, for features that read RepItemVO_Tbl themselves (the
// product search). Implemented by the offers model.
class IRepItemRecords {
public:
    using RepItemReader = std::function<RepItemVO(const SqlStatement&)>;

    virtual ~IRepItemRecords() = default;

    // The row's columns that are RepItemVO fields, into a new record.
    virtual RepItemVO repItemObjectToVo(const QVariantMap& row) const = 0;
    // The statement's current row read as repItemObjectToVo reads its map, without the map; the
    // columns are matched once, on this statement.
    virtual RepItemReader repItemReader(const SqlStatement& statement) const = 0;
};
