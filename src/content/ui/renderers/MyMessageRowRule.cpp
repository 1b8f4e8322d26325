/*
 * Words a message's age, and turns the touches on one row into a tap or into a swipe that uncovers
 * its delete area. touchDown() starts tracking, move() drags the offset between minus
 * deleteWidth() and 0, and release() picks the side to animate to. finishAnimation() then settles
 * the row, which ends the tracking; leave() settles a left swipe at once, without animation. Rows
 * bound to the same m_state share the selected index, the scrolling flag and listInteractive, so a
 * touch on one row affects the others.
 */
#include "MyMessageRowRule.h"

#include "content/model/presentation/MyMessagesListState.h"
#include "core/constants/AppConstants.h"
#include "core/time/Clock.h"
#include "core/utils/MarketDigits.h"

#include <QLocale>

#include <algorithm>

namespace {
constexpr qint64 DAY_MS = 24LL * 60 * 60 * 1000;
// Moves are followed this long after touch-down, unless the list scrolls by then.
constexpr int FOLLOW_DELAY_MS = 10;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Arabic counts its nouns in the plural from 2 (the dual, which the texts lack) to 10 only; 11
// and up, and whole hundreds, take the singular ("١١ يوم").
bool pluralDays(qint64 days)
{
    if (QLocale(AppConstants::selectedLanguageCode()).language() != QLocale::Arabic)
        return days > 1;
    // For 103 days this is 3 and the plural is used; for 111 it is 11 and the singular is used.
    const qint64 lastTwo = days % 100;
    return lastTwo >= 2 && lastTwo <= 10;
}
} // namespace

// Midnight and noon read 12 on the 12-hour clock, not 00.
QString MyMessageRowRule::ageText(const QDateTime& sent, const QDateTime& now,
                                  const AgeTexts& texts, bool use24Hours)
{
    const QDateTime local = sent.toLocalTime();
    const QDateTime localNow = now.toLocalTime();
    const qint64 elapsed = local.msecsTo(localNow);
    // A message stamped later than now, as when two clocks differ, reads as today without a time.
    if (elapsed < 0)
        return texts.today;
    // Times less than 24 hours apart share a day number only on the same date, so month and year
    // need no check. Sent at 23:00 and read at 01:00 falls through to the day count.
    if (elapsed < DAY_MS && local.date().day() == localNow.date().day()) {
        const int hour = local.time().hour();
        const QString minute = twoDigits(local.time().minute());
        if (use24Hours)
            return texts.today + MarketDigits::comma() +
                   MarketDigits::of(twoDigits(hour) + u':' + minute);
        const int shown = hour % 12 == 0 ? 12 : hour % 12;
        return texts.today + MarketDigits::comma() +
               MarketDigits::of(twoDigits(shown) + u':' + minute) + u' ' +
               (hour < 12 ? texts.am : texts.pm);
    }
    // A started day counts as a whole one: 2 hours across midnight give 0 + 1 = 1, and 49 hours
    // give 2 + 1 = 3.
    const qint64 days = elapsed / DAY_MS + 1;
    return MarketDigits::count(days) + u' ' + (pluralDays(days) ? texts.daysAgo : texts.dayAgo);
}

QString MyMessageRowRule::ageText(const QDateTime& sent, const QString& today,
                                  const QString& dayAgo, const QString& daysAgo, const QString& am,
                                  const QString& pm, int use24HourTimeFormat) const
{
    if (!sent.isValid())
        return {};
    return ageText(sent, Clock::current().now(), {today, dayAgo, daysAgo, am, pm},
                   use24HourTimeFormat != 0);
}

bool MyMessageRowRule::editMode() const
{
    return m_state && m_state->isEditMode;
}

void MyMessageRowRule::setListInteractive(bool on)
{
    if (!m_state || m_state->listInteractive == on)
        return;
    m_state->listInteractive = on;
    m_state->touch();
}

void MyMessageRowRule::touchDown(double x)
{
    if (editMode() || !m_state)
        return;
    // A touch the list took over ends without a release here; it decides nothing for this one.
    m_swallowed = m_tapOnly = false;
    if (m_state->loadingFlag || m_outage) {
        m_tapOnly = true;
        return;
    }
    // While another row is the selected one, this touch only asks for that row to close; release()
    // then drops it without a tap.
    if (m_state->currentSelectedIndex != -1 && !m_open) {
        m_swallowed = true;
        Q_EMIT closeOthers(m_index);
        return;
    }
    // Tracking outlasts release() until the animation settles, so a touch during the animation
    // does not restart the swipe.
    if (m_tracking)
        return;
    m_tracking = true;
    m_direction = Direction::None;
    m_moved = false;
    m_wasOpen = m_open;
    setListInteractive(true);
    Q_EMIT closeOthers(m_index);
    m_downX = m_lastX = x;
    m_state->isMessageListScrolling = false;
    m_state->touch();
    m_following = false;
    Scheduler::current().cancel(m_follow);
    // Until this runs, move() refuses every move. The scrolling flag was cleared above, so only
    // scrolling that begins within the delay keeps the row from following.
    m_follow = Scheduler::current().after(FOLLOW_DELAY_MS, this, [this] {
        m_following = m_tracking && !(m_state && m_state->isMessageListScrolling);
    });
}

bool MyMessageRowRule::move(double x)
{
    if (!m_tracking || !m_following || editMode())
        return false;
    if (x != m_lastX) {
        m_direction = x < m_lastX ? Direction::Left : Direction::Right;
        m_moved = true;
    }
    m_lastX = x;
    if (m_state->isMessageListScrolling) {
        release();
        return false;
    }
    const double width = deleteWidth();
    // With a scale of 1 the width is 80: 30 left of touch-down gives -30, 100 left is held at -80,
    // and anything to the right gives 0.
    m_offset = std::clamp(x - m_downX, -width, 0.0);
    if (m_offset <= -width && m_direction == Direction::Left)
        m_state->currentSelectedIndex = m_index;
    setListInteractive(m_offset >= 0);
    m_state->touch();
    Q_EMIT changed();
    return true;
}

void MyMessageRowRule::leave()
{
    if (!m_tracking || !m_state)
        return;
    m_state->isMessageListScrolling = true;
    m_state->touch();
    if (m_direction == Direction::Left) {
        const bool open = -m_offset >= deleteWidth() / 2;
        m_offset = open ? -deleteWidth() : 0;
        open ? settleOpen() : settleClosed();
    }
    endTracking();
}

void MyMessageRowRule::release()
{
    if (editMode())
        return;
    if (m_swallowed || m_tapOnly) {
        const bool tap = m_tapOnly;
        m_swallowed = m_tapOnly = false;
        if (tap)
            Q_EMIT tapped(m_index);
        return;
    }
    if (!m_tracking)
        return;
    // With a scale of 1 this is -40. At exactly -40 a left swipe opens and a right swipe closes.
    // Only the last direction counts, not the whole path.
    const double half = -deleteWidth() / 2;
    if (!m_moved && !m_open) {
        endTracking();
        Q_EMIT tapped(m_index);
    } else if (m_wasOpen) {
        // A row already open at touch-down closes, whether it was dragged or merely tapped.
        animate(0);
    } else if (m_direction == Direction::Left) {
        animate(m_offset > half ? 0 : -deleteWidth());
    } else if (m_direction == Direction::Right) {
        animate(m_offset < half ? -deleteWidth() : 0);
    } else {
        animate(0);
    }
}

void MyMessageRowRule::animate(double target)
{
    m_target = target;
    Q_EMIT animateTo(target);
}

void MyMessageRowRule::finishAnimation()
{
    // The target tells the outcome: 0 is closed, a negative offset is open.
    m_offset = m_target;
    m_offset < 0 ? settleOpen() : settleClosed();
}

void MyMessageRowRule::closeOpenItem()
{
    if (m_offset < 0)
        animate(0);
}

void MyMessageRowRule::recordSet()
{
    // Outside edit mode a new record leaves the swipe alone; in edit mode an uncovered row jumps
    // shut without animation.
    if (!editMode() || (m_offset == 0 && !m_open))
        return;
    m_offset = 0;
    settleClosed();
}

void MyMessageRowRule::settleOpen()
{
    m_open = true;
    endTracking();
    if (m_state) {
        m_state->currentSelectedIndex = m_index;
        m_state->isAnyItemOpen = true;
        m_state->listInteractive = false;
        m_state->touch();
    }
    Q_EMIT changed();
}

void MyMessageRowRule::settleClosed()
{
    m_open = false;
    endTracking();
    setListInteractive(true);
    // Another row may have become the selected one by now, and this row's closing must not clear
    // that.
    if (m_state && m_state->currentSelectedIndex == m_index)
        m_state->clearOpenRow();
    Q_EMIT changed();
}

void MyMessageRowRule::endTracking()
{
    m_tracking = false;
    m_following = false;
    m_direction = Direction::None;
    Scheduler::current().cancel(m_follow);
}
