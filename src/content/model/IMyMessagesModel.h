#pragma once

#include "IStoredData.h"

// The representative's messages, as the shell and the push routing reach them.
class IMyMessagesModel : public IStoredData {
public:
    // An opened push message makes the in-box load again when it is next opened.
    virtual void clearLastUpdated() = 0;
};
