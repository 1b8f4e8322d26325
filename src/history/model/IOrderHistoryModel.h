#pragma once

#include "IStoredData.h"

// The order history.
class IOrderHistoryModel : public IStoredData {};
