#pragma once

// The wishlist's refresh after a sync: bag items take the new names and prices. Implemented by
// the wishlist model; without one there is nothing to refresh.
class IWishlistRefresh {
public:
    virtual ~IWishlistRefresh() = default;

    virtual void syncWishlist() = 0;
};
