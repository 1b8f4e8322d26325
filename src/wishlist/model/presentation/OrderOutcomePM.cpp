/*
 * Returns from a submission's outcome screen by popping the current view; without a navigator,
 * going back does nothing.
 */
#include "OrderOutcomePM.h"

#include "core/context/Context.h"
#include "shell/managers/GlobalViewManager.h"
#include "shell/ui/view/ViewNavigator.h"

void OrderOutcomePM::wire(Context& context)
{
    m_views = context.get<GlobalViewManager>();
}

void OrderOutcomePM::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}
