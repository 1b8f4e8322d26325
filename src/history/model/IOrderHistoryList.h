#pragma once

// The order history list kept in memory, as the order confirmation empties it so that the
// history screen fetches the list again and finds the new order.
class IOrderHistoryList {
public:
    virtual ~IOrderHistoryList() = default;

    virtual void clearOrderHistoryList() = 0;
};
