#pragma once

// Starting, ending and following the sync, as the application controller does.
class ISyncManager {
public:
    virtual ~ISyncManager() = default;

    // refreshServiceUrl 1: the short sync an outage notice asks for.
    virtual void startSync(int refreshServiceUrl = 0) = 0;
    virtual void loadBrochure() = 0;
    virtual void abandonSync() = 0;
    // The sync was started by a push message.
    virtual bool isNotification() const = 0;
    virtual void setIsNotification(bool fromNotification) = 0;
};
