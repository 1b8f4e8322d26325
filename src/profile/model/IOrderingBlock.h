#pragma once

// Whether the signed-in representative may not order: the profile's status "NOORD" while the
// market blocks ordering.
class IOrderingBlock {
public:
    virtual ~IOrderingBlock() = default;
    virtual bool isOrderingBlocked() const = 0;
};
