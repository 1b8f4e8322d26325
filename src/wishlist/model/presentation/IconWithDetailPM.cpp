#include "IconWithDetailPM.h"

#include "Context.h"
#include "EventBus.h"
#include "IWishlistModel.h"
#include "Scheduler.h"
#include "ViewEvent.h"
#include "WishlistEvent.h"

void IconWithDetailPM::wire(Context& context)
{
    m_wishlist = context.get<IWishlistModel>();
}

void IconWithDetailPM::subscribe(EventBus& bus)
{
    bus.on(WishlistEvent::REFRESH_COUNT, this, &IconWithDetailPM::onRefreshCount);
}

// The icon rocks; at the end of its swing to the other side the open product rows collapse
// and the new count shows. A second change restarts the wait.
void IconWithDetailPM::onRefreshCount()
{
    Q_EMIT swing();
    Scheduler& scheduler = Scheduler::current();
    scheduler.cancel(m_settle);
    m_settle = scheduler.after(SWING_MS, this, [this] {
        m_settle = 0;
        bus()->raise(ViewEvent::COLLAPSE_PRODUCT_LIST);
        Q_EMIT countChanged();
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
