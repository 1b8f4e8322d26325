#pragma once

#include "IStoredData.h"

// The favourite multimedia extras.
class IMyFavoritesModel : public IStoredData {};
