#pragma once

#include "IStoredData.h"

// The representative's pending orders.
class IRepPendingOrderModel : public IStoredData {};
