#pragma once

#include "IStoredData.h"

// The deals of the checkout.
class IDealsModel : public IStoredData {};
