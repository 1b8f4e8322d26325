#pragma once

#include "BaseService.h"
#include "IWishlistModel.h"
#include "IWishlistRefresh.h"

#include <QStringList>

// The wishlist's bag items. Stands in until the wishlist is built: it records the calls made
// to it.
class WishlistModel : public BaseService, public IWishlistRefresh, public IWishlistModel {
    Q_OBJECT
public:
    using BaseService::BaseService;

    // Gives every bag item the current name, description and price of its product.
    Q_INVOKABLE void syncWishlist() override;
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;
    // Adding comes with the wishlist screens; until then the item is not kept.
    void addItem(const QVariant&) override {}

    QStringList calls;
};
