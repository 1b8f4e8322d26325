#pragma once

#include "IStoredData.h"

// The representative's messages.
class IMyMessagesModel : public IStoredData {};
