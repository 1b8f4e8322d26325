/*
 * Makes the overlay host reachable from its QML engine or an object of that engine: on completion
 * the host stores itself as a property of the engine, which of reads back. The host completed last
 * is the one found.
 */
#include "OverlayHost.h"

#include <QQmlEngine>

namespace {
const char* const hostProperty = "bexaOverlayHost";
}

OverlayHost::OverlayHost(QQuickItem* parent)
    : QQuickItem(parent)
{}

OverlayHost::~OverlayHost()
{
    // Clears the property only while it names this host, so a newer one stays registered.
    if (m_engine && of(m_engine.data()) == this)
        m_engine->setProperty(hostProperty, QVariant());
}

void OverlayHost::componentComplete()
{
    QQuickItem::componentComplete();
    m_engine = qmlEngine(this);
    if (m_engine)
        m_engine->setProperty(hostProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

void OverlayHost::add(QQuickItem* item)
{
    if (!item)
        return;
    item->setParentItem(this);
    const QList<QQuickItem*> children = childItems();
    // An item that is already a child keeps its place when parented again, so it is moved behind
    // the last child in the order to be drawn above its siblings of equal z.
    if (children.size() > 1 && children.constLast() != item)
        item->stackAfter(children.constLast());
}

OverlayHost* OverlayHost::of(const QQmlEngine* engine)
{
    return engine ? qobject_cast<OverlayHost*>(engine->property(hostProperty).value<QObject*>())
                  : nullptr;
}

OverlayHost* OverlayHost::of(const QObject* qmlObject)
{
    return of(qmlEngine(qmlObject));
}
