#include "IconWithDetailPM.h"

#include "Context.h"
#include "EventBus.h"
#include "IWishlistModel.h"
#include "WishlistEvent.h"

void IconWithDetailPM::wire(Context& context)
{
    m_wishlist = context.get<IWishlistModel>();
}

void IconWithDetailPM::subscribe(EventBus& bus)
{
    bus.on(WishlistEvent::REFRESH_COUNT, this, [this] {
        Q_EMIT countChanged();
        Q_EMIT swing();
    });
}

int IconWithDetailPM::count() const
{
    return m_wishlist ? m_wishlist->totalItemsLength() : 0;
}

void IconWithDetailPM::showView()
{
    bus()->raise(WishlistEvent::SHOW_VIEW);
}
