#pragma once

#include "push/model/vo/PushPreferencesVO.h"

#include <optional>

// The push registration's state that a reset clears and the settings screens show.
class IPushServiceModel {
public:
    virtual ~IPushServiceModel() = default;

    virtual void setNetworkFailure(bool failed) = 0;
    virtual void dropCachedPreferences() = 0;
    // The stored preferences, or none when nothing is stored.
    virtual std::optional<PushPreferencesVO> pushPreferences() = 0;
    // True after a transport failure of the last preference request.
    virtual bool networkFailure() const = 0;
};
