#pragma once

// Whether the representative profile in memory is one of the web ordering service, which makes
// the sync the short one of that service's market. Implemented by the representative profile
// model; without one no profile says so.
class IWebOrderingRep {
public:
    virtual ~IWebOrderingRep() = default;

    virtual bool isZantRep() const = 0;
};
