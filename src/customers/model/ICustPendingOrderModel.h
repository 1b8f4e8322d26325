#pragma once

#include "IStoredData.h"

// The customers' pending orders.
class ICustPendingOrderModel : public IStoredData {};
