/*
 * Joins a model to the context of its QML engine and takes it out again: componentComplete has the
 * context adopt it, destroy releases what it holds and then raises the event that makes the
 * context forget it.
 */
#include "PresentationModel.h"

#include "BeanEvent.h"
#include "Context.h"
#include "core/events/EventBus.h"

#include <QDebug>

PresentationModel::PresentationModel(QObject* parent)
    : QObject(parent)
{}

void PresentationModel::componentComplete()
{
    Context* context = Context::of(this);
    if (!context) {
        qWarning() << "PresentationModel: no context on the engine for"
                   << metaObject()->className();
        return;
    }
    context->adopt(this);
}

EventBus* PresentationModel::bus() const
{
    return m_context ? &m_context->bus() : nullptr;
}

void PresentationModel::destroy()
{
    if (m_destroyed)
        return;
    // Set first, so a nested destroy() from tearDown or a listener returns at once.
    m_destroyed = true;
    tearDown();
    if (EventBus* eventBus = bus())
        eventBus->dispatch(BeanEvent(BeanEvent::TEAR_DOWN_BEAN, this));
}
