#pragma once

// Whether a sync runs. Implemented by the sync model of the launch feature, which sits above
// the configuration; without one, no sync runs.
class ISyncState {
public:
    virtual ~ISyncState() = default;

    virtual bool isSyncing() const = 0;
};
