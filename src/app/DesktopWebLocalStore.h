#pragma once

#include "controls/managers/WebLocalStore.h"
#include "core/time/Scheduler.h"

// The desktop's web engine keeps its page data in its own profile, which is always there:
// the store reports ready on the next turn, as a device's store does once it is set up.
class DesktopWebLocalStore : public WebLocalStore {
    Q_OBJECT
public:
    using WebLocalStore::WebLocalStore;
    ~DesktopWebLocalStore() override;

    void prepare() override;
    void cancel() override;

private:
    Scheduler::Handle m_pending = 0;
};
