/*
 * Tracks one row's drag as a small state machine over the offset m_x. A press arms the gesture,
 * moves shift the offset once following has begun, and a release or leave settles the row open or
 * closed. A release settles through slideTo and a timer that ends in finishSlide, while leave
 * settles at once. m_tweenStarted covers both the drag and the slide, so no new press starts
 * during either. The list's scrolling flag is shared through MyOrdersListState, and without a list
 * state the row counts as neither scrolling nor loading.
 */
#include "SwipeRowRule.h"

#include "MyOrdersListState.h"

SwipeRowRule::SwipeRowRule(QObject* parent)
    : QObject(parent)
{}

void SwipeRowRule::setDeleteWidth(double width)
{
    m_deleteWidth = width;
    Q_EMIT changed();
}

MyOrdersListState* SwipeRowRule::listState() const
{
    return m_state;
}

void SwipeRowRule::setListState(MyOrdersListState* state)
{
    m_state = state;
    Q_EMIT changed();
}

void SwipeRowRule::setTicked(bool ticked)
{
    m_ticked = ticked;
    Q_EMIT changed();
}

QString SwipeRowRule::dirX() const
{
    switch (m_dir) {
    case Direction::Left:
        return QStringLiteral("left");
    case Direction::Right:
        return QStringLiteral("right");
    case Direction::None:
        break;
    }
    return {};
}

bool SwipeRowRule::listScrolling() const
{
    return m_state && m_state->isOrderListScrolling();
}

void SwipeRowRule::setListScrolling(bool scrolling)
{
    if (m_state)
        m_state->setOrderListScrolling(scrolling);
}

bool SwipeRowRule::loading() const
{
    return m_state && m_state->isLoading();
}

void SwipeRowRule::press(double fingerX)
{
    if (loading() || m_tweenStarted)
        return;
    m_dir = Direction::None;
    m_tweenStarted = true;
    m_listScrolls = true;
    Q_EMIT closeOthers();
    // Taking off the current offset keeps the content from jumping. On a row open at -80, a press
    // at 200 stores 280, so a finger still at 200 gives -80 again.
    m_pressPoint = fingerX - m_x;
    m_lastFinger = fingerX;
    setListScrolling(false);
    Scheduler::current().after(FOLLOW_DELAY_MS, this, [this] {
        // Conditions are checked again because the gesture may have ended, or the list begun to
        // scroll, during the delay.
        if (m_tweenStarted && !m_slide && !listScrolling() && !m_following)
            m_following = true;
    });
    Q_EMIT changed();
}

void SwipeRowRule::move(double fingerX)
{
    if (!m_tweenStarted || m_slide)
        return;
    // A repeated position keeps the last direction, so holding still before lifting doesn't lose
    // it.
    if (m_lastFinger && fingerX != *m_lastFinger)
        m_dir = fingerX < *m_lastFinger ? Direction::Left : Direction::Right;
    m_lastFinger = fingerX;
    if (listScrolling()) {
        release(false);
        return;
    }
    if (!m_pressPoint || !m_following)
        return;
    const double x = fingerX - *m_pressPoint;
    // With a width of 80 and a press point of 200, a finger moving left to 170 gives -30, and one
    // at 90 gives -110, which is held at -80. A finger at 210 gives 10, which is held at 0 and
    // drops the direction.
    if (x < -m_deleteWidth && m_dir == Direction::Left) {
        m_x = -m_deleteWidth;
    } else if (x >= 0) {
        m_x = 0;
        m_dir = Direction::None;
    } else {
        m_x = x;
    }
    m_listScrolls = m_x >= 0;
    Q_EMIT changed();
}

void SwipeRowRule::release(bool onTicker)
{
    if (m_slide)
        return;
    // A tap on a closed row. The gesture is cleared before itemClick, so its handlers see a row at
    // rest.
    if (m_dir == Direction::None && !m_open && !onTicker) {
        endGesture();
        Q_EMIT changed();
        Q_EMIT itemClick();
        return;
    }
    if (!m_tweenStarted && !m_open)
        return;
    m_pressPoint.reset();
    setListScrolling(false);
    m_following = false;
    // An open row closes whatever way it was dragged.
    const Direction direction = m_open ? Direction::Right : m_dir;
    // At a width of 80 the halfway mark is -40. A closed row dragged left to -50 opens and to -30
    // closes again; exactly -40 opens after a left drag but closes after a right one.
    const double half = -m_deleteWidth / 2;
    if (direction == Direction::Left)
        slideTo(m_x > half ? Slide::Close : Slide::OpenAfterLeft);
    else if (direction == Direction::Right)
        slideTo(m_x < half && !m_open ? Slide::OpenAfterRight : Slide::Close);
    else
        endGesture();
    Q_EMIT changed();
}

void SwipeRowRule::leave()
{
    if (!m_tweenStarted || m_slide)
        return;
    // The finger has left the row, so the list is marked as scrolling, and a left drag takes its
    // end position without a slide.
    setListScrolling(true);
    if (m_dir == Direction::Left) {
        const bool opens = m_x <= -m_deleteWidth / 2;
        m_x = opens ? -m_deleteWidth : 0;
        m_open = opens;
        m_deleteShown = opens;
        m_listScrolls = !opens;
    }
    endGesture();
    Q_EMIT changed();
}

void SwipeRowRule::closeOpenItem()
{
    if (m_x < 0 && !m_slide)
        slideTo(Slide::Close);
    Q_EMIT changed();
}

void SwipeRowRule::reset()
{
    // The pending timer must go before m_slide is cleared, since finishSlide reads m_slide without
    // checking it.
    if (m_slideHandle)
        Scheduler::current().cancel(m_slideHandle);
    m_slide.reset();
    m_pressPoint.reset();
    m_lastFinger.reset();
    closed();
}

void SwipeRowRule::endGesture()
{
    m_tweenStarted = false;
    m_following = false;
    m_dir = Direction::None;
    m_pressPoint.reset();
}

void SwipeRowRule::slideTo(Slide slide)
{
    m_slide = slide;
    m_tweenStarted = true;
    if (slide != Slide::Close) {
        m_deleteShown = true;
        if (m_ticked)
            Q_EMIT untick();
    }
    // The offset takes its end value at once. The timer only marks when the slide is over and the
    // open or closed flags may be set.
    m_x = slide == Slide::Close ? 0 : -m_deleteWidth;
    m_slideHandle = Scheduler::current().after(SLIDE_MS, this, [this] { finishSlide(); });
}

void SwipeRowRule::finishSlide()
{
    const Slide slide = *m_slide;
    m_slide.reset();
    m_slideHandle = 0;
    if (slide == Slide::Close) {
        closed();
        return;
    }
    // A row left at the open width counts as open whichever way it got there, so its next
    // tap closes it rather than opening the order under the delete control.
    m_open = true;
    m_listScrolls = false;
    endGesture();
    Q_EMIT changed();
}

void SwipeRowRule::closed()
{
    m_x = 0;
    m_open = false;
    m_deleteShown = false;
    m_listScrolls = true;
    endGesture();
    Q_EMIT changed();
}
