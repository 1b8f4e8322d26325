#include "WishlistModel.h"

void WishlistModel::syncWishlist()
{
    calls.append(QStringLiteral("syncWishlist"));
}

void WishlistModel::getData()
{
    calls.append(QStringLiteral("getData"));
}

void WishlistModel::resetModel()
{
    calls.append(QStringLiteral("resetModel"));
}
