#pragma once

#include "IStoredData.h"
#include "RepPendingOrderVO.h"

#include <optional>

// The representative's pending orders.
class IRepPendingOrderModel : public IStoredData {
public:
    // The pending order the representative works on; none before one is chosen.
    virtual std::optional<RepPendingOrderVO> selectedRepPendingOrderVO() const { return {}; }
};
