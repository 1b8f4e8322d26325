/*
 * Keeps the bag icon's number and wobbles its picture when the bag's count changes. Three tweens,
 * built once, write the rotation property in turn: the first starts the second by signal, and the
 * second hands over to a slot that starts the third, raises the collapse event and reads the new
 * total.
 */
#include "IconWithDetailPM.h"

#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "shell/events/ViewEvent.h"
#include "shell/events/WishlistEvent.h"
#include "shell/utils/Tween.h"
#include "wishlist/model/IWishlistModel.h"

namespace {
Tween* wobbleStep(IconWithDetailPM* owner, double to, int ms)
{
    auto* step = new Tween(owner);
    step->setTarget(owner);
    // The tween finds the property by this name, so it must match the Q_PROPERTY.
    step->setPropertyName(QStringLiteral("rotation"));
    step->setTo(to);
    step->setDuration(ms);
    step->setEasing(Tween::OutQuart);
    return step;
}
} // namespace

IconWithDetailPM::IconWithDetailPM(QObject* parent)
    : PresentationModel(parent)
{
    m_steps = {wobbleStep(this, SWING_DEGREES, FIRST_STEP_MS),
               wobbleStep(this, -SWING_DEGREES, SECOND_STEP_MS), wobbleStep(this, 0, LAST_STEP_MS)};
    connect(m_steps[0], &Tween::finished, m_steps[1], &Tween::start);
    connect(m_steps[1], &Tween::finished, this, &IconWithDetailPM::onSecondStepDone);
}

void IconWithDetailPM::wire(Context& context)
{
    m_wishlist = context.get<IWishlistModel>();
    readCount();
}

void IconWithDetailPM::subscribe(EventBus& bus)
{
    bus.on(WishlistEvent::REFRESH_COUNT, this, &IconWithDetailPM::onWishlistCountUpdate);
}

void IconWithDetailPM::setRotation(double degrees)
{
    if (m_rotation == degrees)
        return;
    m_rotation = degrees;
    Q_EMIT rotationChanged();
}

void IconWithDetailPM::onWishlistCountUpdate()
{
    // All steps are stopped first, since a later one still running would write the same rotation.
    // The count is not read here: the old number stays until the second step ends, nominally 450
    // ms later.
    for (Tween* step : m_steps)
        step->stop();
    m_steps[0]->start();
}

// The picture swings back while the open product rows collapse and the new number shows.
void IconWithDetailPM::onSecondStepDone()
{
    m_steps[2]->start();
    bus()->raise(ViewEvent::COLLAPSE_PRODUCT_LIST);
    readCount();
}

void IconWithDetailPM::readCount()
{
    const int total = m_wishlist ? m_wishlist->totalItemsLength() : 0;
    if (total == m_count)
        return;
    m_count = total;
    Q_EMIT countChanged();
}

void IconWithDetailPM::showView()
{
    bus()->raise(WishlistEvent::SHOW_VIEW);
}
