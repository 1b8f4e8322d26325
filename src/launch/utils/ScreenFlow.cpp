/*
 * Forwards each move to the view stack that the navigation manager holds at that moment. The stack
 * is looked up on every call and not kept, so a move made without one is dropped, not queued for
 * later.
 */
#include "ScreenFlow.h"

#include "core/context/Context.h"
#include "shell/managers/GlobalViewManager.h"

void ScreenFlow::wire(Context& context)
{
    // The QPointer turns null when the manager is destroyed, so a later move is skipped.
    m_views = context.get<GlobalViewManager>();
}

ViewNavigator* ScreenFlow::navigator() const
{
    return m_views ? m_views->viewNavigator() : nullptr;
}

void ScreenFlow::push(const QString& viewClass, const QVariant& data,
                      ViewNavigator::Transition transition) const
{
    if (ViewNavigator* stack = navigator())
        stack->pushView(viewClass, data, transition);
}

void ScreenFlow::replace(const QString& viewClass, const QVariant& data,
                         ViewNavigator::Transition transition) const
{
    if (ViewNavigator* stack = navigator())
        stack->replaceView(viewClass, data, transition);
}

void ScreenFlow::pop() const
{
    if (ViewNavigator* stack = navigator())
        stack->popView();
}

void ScreenFlow::popToFirst() const
{
    if (ViewNavigator* stack = navigator())
        stack->popToFirstView();
}

QString ScreenFlow::firstViewClass() const
{
    const ViewNavigator* stack = navigator();
    return stack ? stack->firstViewClass() : QString();
}
