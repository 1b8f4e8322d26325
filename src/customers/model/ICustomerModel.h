#pragma once

#include "IStoredData.h"

// The customers added on the device.
class ICustomerModel : public IStoredData {};
