#pragma once

#include "core/model/IStoredData.h"

// The representative's messages, as the shell and the push routing reach them.
class IMyMessagesModel : public IStoredData {
public:
    // An opened push message makes the in-box load again when it is next opened.
    virtual void clearLastUpdated() = 0;
    // Ends in MyMessagesModelEvent::GET_MESSAGE_LIST_SUCCESS or _FAILURE.
    virtual void getMessageList() = 0;
    // AppConstants::MESSAGE_COUNTER becomes the number of messages not viewed yet.
    virtual void updateUnreadMessages() = 0;
};
