#pragma once

#include <QString>

// The representative's public profile as the opt-in offer reads it. Implemented by the public
// profile model; without one the profile is not loaded.
class IPublicProfileSource {
public:
    virtual ~IPublicProfileSource() = default;

    // The find-a-representative opt-in ("0", "1"); null until the profile is loaded.
    virtual QString findRepOptIn() const = 0;
};
