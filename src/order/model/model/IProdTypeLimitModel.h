#pragma once

#include "order/model/model/vo/ProdTypeLimitVO.h"

#include <QString>

// The product-type limits, as the brochure catalogue reads them.
class IProdTypeLimitModel {
public:
    virtual ~IProdTypeLimitModel() = default;

    // Ends in ProdTypeLimitModelEvent::GET_PROD_TYPE_LIMIT_SUCCESS or _FAILURE.
    virtual void loadProdTypeLimit() = 0;

    // Never nothing: without a stored limit for the type, a record {type, 999, 0}.
    virtual ProdTypeLimitVO getProdTypeLimitVO(const QString& prodType) = 0;
};
