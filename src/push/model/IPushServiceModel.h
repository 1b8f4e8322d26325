#pragma once

// The push registration's state that a reset clears.
class IPushServiceModel {
public:
    virtual ~IPushServiceModel() = default;

    virtual void setNetworkFailure(bool failed) = 0;
    virtual void dropCachedPreferences() = 0;
};
