/*
 * Keeps the stack of screens as entries of class name and data, while at most the top screen and
 * one covered screen below it are held as items. Each change first retires or covers the active
 * view, then edits m_entries, then calls show(), which asks for the display by signal. That order
 * matters, because retiring writes the screen's data back into the last entry. shown() and
 * activated() report back which item is on display and which has become active.
 */
#include "ViewNavigator.h"

#include "MobileView.h"
#include "ScreenRegistry.h"

#include <QQuickItem>

#include <algorithm>
#include <utility>

ViewNavigator::ViewNavigator(QObject* parent)
    : QObject(parent)
{}

QString ViewNavigator::firstViewClass() const
{
    return m_entries.isEmpty() ? QString() : m_entries.constFirst().viewClass;
}

QString ViewNavigator::activeViewClass() const
{
    return m_entries.isEmpty() ? QString() : m_entries.constLast().viewClass;
}

QVariant ViewNavigator::activeViewData() const
{
    return m_entries.isEmpty() ? QVariant() : m_entries.constLast().data;
}

QQuickItem* ViewNavigator::activeView() const
{
    // Null while the shown item has not been activated yet, so callers never get a screen that is
    // still on its way in or out.
    return m_activeItem && m_activeItem == m_currentItem ? m_activeItem.data() : nullptr;
}

QQuickItem* ViewNavigator::keptView() const
{
    return m_kept.data();
}

void ViewNavigator::setFirstView(const QString& viewClass, const QVariant& data,
                                 Transition transition)
{
    retireActive();
    // Forced, because a screen kept at index 0 would still pass for part of the new one-entry
    // stack and be revealed in place of the new screen.
    dropKept(true);
    m_entries = {Entry{viewClass, data}};
    show(transition, false);
}

void ViewNavigator::pushView(const QString& viewClass, const QVariant& data, Transition transition)
{
    const bool covering = coverActive();
    if (!covering)
        retireActive();
    m_entries.append(Entry{viewClass, data});
    show(transition, false, covering);
}

void ViewNavigator::popView(Transition transition, const QVariant& returnObject)
{
    if (m_entries.size() < 2)
        return;
    retireActive();
    m_entries.removeLast();
    // Runs after the entry is gone, since it compares the kept index with the new size. Going from
    // 3 entries to 2, a screen kept at index 1 survives and show() reveals it.
    dropKept(false);
    m_returnObject = returnObject;
    show(transition, true);
}

void ViewNavigator::popViews(int count, Transition transition, const QVariant& returnObject)
{
    // At least the first entry stays: with 5 entries, a count of 2 leaves 3 and a count of 9
    // leaves 1. A negative count is taken as 0 and changes nothing.
    const qsizetype kept = std::max<qsizetype>(1, m_entries.size() - std::max(count, 0));
    if (kept >= m_entries.size())
        return;
    retireActive();
    m_entries.resize(kept);
    dropKept(false);
    m_returnObject = returnObject;
    show(transition, true);
}

void ViewNavigator::popToFirstView(Transition transition)
{
    if (m_entries.size() < 2)
        return;
    retireActive();
    m_entries.resize(1);
    dropKept(false);
    m_returnObject = QVariant();
    show(transition, true);
}

void ViewNavigator::replaceView(const QString& viewClass, const QVariant& data,
                                Transition transition)
{
    if (m_entries.isEmpty()) {
        pushView(viewClass, data, transition);
        return;
    }
    retireActive();
    m_entries.last() = Entry{viewClass, data};
    show(transition, false);
}

void ViewNavigator::retireActive()
{
    auto* view = qobject_cast<MobileView*>(m_currentItem.data());
    // Cleared before the tear-down, so handlers that run during it find no active view.
    m_currentItem = nullptr;
    if (!view)
        return;
    // The screen may have changed its data while it was active; it comes back with that data.
    if (!m_entries.isEmpty())
        m_entries.last().data = view->navData();
    view->tearDownView();
}

bool ViewNavigator::coverActive()
{
    auto* view = qobject_cast<MobileView*>(m_currentItem.data());
    // Only one screen is kept at a time. With one already kept, the next screen is retired on a
    // push even if it asks to stay alive.
    if (!view || !view->keepAliveWhenCovered() || m_kept || view->isTornDown())
        return false;
    m_entries.last().data = view->navData();
    m_kept = view;
    m_keptIndex = m_entries.size() - 1;
    m_currentItem = nullptr;
    view->coverView();
    return true;
}

void ViewNavigator::dropKept(bool always)
{
    if (!m_kept || (!always && m_keptIndex < m_entries.size()))
        return;
    MobileView* view = m_kept;
    m_kept = nullptr;
    m_keptIndex = -1;
    view->tearDownView();
}

void ViewNavigator::show(Transition transition, bool backward, bool covering)
{
    // Going forward discards the result of an earlier pop, so it cannot reach an unrelated screen.
    if (!backward)
        m_returnObject = QVariant();
    Q_EMIT stackChanged();
    const Entry& entry = m_entries.constLast();
    // The kept screen is on top again, so its living item is revealed instead of a new one being
    // created.
    if (m_kept && m_keptIndex == m_entries.size() - 1) {
        MobileView* view = m_kept;
        m_kept = nullptr;
        m_keptIndex = -1;
        m_currentItem = view;
        // If the screen pushed over it was never activated, m_activeItem still points to the kept
        // view, and activated() would ignore it as a repeat.
        m_activeItem = nullptr;
        if (m_returnObject.isValid())
            view->setProperty("returnObject", m_returnObject);
        view->uncoverView();
        Q_EMIT revealRequested(view, transition);
        return;
    }
    // With no host the stack still works by name: the entry counts as active at once, and
    // attachHost() displays it later.
    if (!m_host) {
        m_activeItem = nullptr;
        Q_EMIT activeViewChanged();
        Q_EMIT viewActivated(entry.viewClass);
        return;
    }
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(entry.viewClass);
    QVariantMap properties{{QStringLiteral("navData"), entry.data}};
    // One placeholder file stands for many screens, so it is told which one it represents.
    if (screen.placeholder)
        properties.insert(QStringLiteral("screenName"), entry.viewClass);
    if (m_returnObject.isValid())
        properties.insert(QStringLiteral("returnObject"), m_returnObject);
    if (covering)
        Q_EMIT coverRequested(screen.url, properties, transition);
    else
        Q_EMIT displayRequested(screen.url, properties, transition, backward);
}

void ViewNavigator::attachHost(QObject* host)
{
    m_host = host;
    if (m_host && !m_entries.isEmpty())
        show(Immediate, false);
}

void ViewNavigator::shown(QQuickItem* item)
{
    m_currentItem = item;
}

void ViewNavigator::activated(QQuickItem* item)
{
    // Drops a late report from a screen that has since been replaced, and a repeated one for the
    // screen already active.
    if (!item || item != m_currentItem || item == m_activeItem)
        return;
    m_activeItem = item;
    Q_EMIT activeViewChanged();
    Q_EMIT viewActivated(activeViewClass());
}
