#include "ViewNavigator.h"

#include "MobileView.h"
#include "ScreenRegistry.h"

#include <QQuickItem>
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
    return m_activeItem && m_activeItem == m_currentItem ? m_activeItem.data() : nullptr;
}

void ViewNavigator::setFirstView(const QString& viewClass, const QVariant& data,
                                 Transition transition)
{
    retireActive();
    m_entries = {Entry{viewClass, data}};
    show(transition, false);
}

void ViewNavigator::pushView(const QString& viewClass, const QVariant& data, Transition transition)
{
    retireActive();
    m_entries.append(Entry{viewClass, data});
    show(transition, false);
}

void ViewNavigator::popView(Transition transition, const QVariant& returnObject)
{
    if (m_entries.size() < 2)
        return;
    retireActive();
    m_entries.removeLast();
    m_returnObject = returnObject;
    show(transition, true);
}

void ViewNavigator::popToFirstView(Transition transition)
{
    if (m_entries.size() < 2)
        return;
    retireActive();
    m_entries.resize(1);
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
    m_currentItem = nullptr;
    if (!view)
        return;
    // The screen may have changed its data while it was active; it comes back with that data.
    if (!m_entries.isEmpty())
        m_entries.last().data = view->navData();
    view->tearDownView();
}

void ViewNavigator::show(Transition transition, bool backward)
{
    if (!backward)
        m_returnObject = QVariant();
    Q_EMIT stackChanged();
    const Entry& entry = m_entries.constLast();
    if (!m_host) {
        m_activeItem = nullptr;
        Q_EMIT activeViewChanged();
        Q_EMIT viewActivated(entry.viewClass);
        return;
    }
    const ScreenRegistry::Screen screen = ScreenRegistry::instance().resolve(entry.viewClass);
    QVariantMap properties{{QStringLiteral("navData"), entry.data}};
    if (screen.placeholder)
        properties.insert(QStringLiteral("screenName"), entry.viewClass);
    if (m_returnObject.isValid())
        properties.insert(QStringLiteral("returnObject"), m_returnObject);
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
    if (!item || item != m_currentItem || item == m_activeItem)
        return;
    m_activeItem = item;
    Q_EMIT activeViewChanged();
    Q_EMIT viewActivated(activeViewClass());
}
