#pragma once

#include "IStoredData.h"

// The shipping addresses.
class IShippingAddressModel : public IStoredData {};
