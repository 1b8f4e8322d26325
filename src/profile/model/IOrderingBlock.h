#pragma once

// Whether the signed-in representative's status blocks ordering in this market, for the screens
// of other features that offer an order.
class IOrderingBlock {
public:
    virtual ~IOrderingBlock() = default;
    virtual bool isOrderingBlocked() const = 0;
};
