#pragma once

#include "core/model/IStoredData.h"

// The order history. resetModel() empties the kept list and the stored rows of the list and
// the details; getData() loads nothing, as the screens work on the list in memory.
class IOrderHistoryModel : public IStoredData {};
