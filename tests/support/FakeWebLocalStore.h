#pragma once

#include "controls/managers/WebLocalStore.h"

// A web view store that is ready only when the test says so (reportReady), and then only if
// it was asked for and not cancelled since.
class FakeWebLocalStore : public WebLocalStore {
    Q_OBJECT
public:
    using WebLocalStore::WebLocalStore;

    void prepare() override;
    void cancel() override;
    // Emits ready() when a prepare() waits; false otherwise.
    bool reportReady();

    int prepared = 0;
    int cancelled = 0;
    bool waiting = false;
};
