#include "OrderOutcomePM.h"

#include "Context.h"
#include "GlobalViewManager.h"
#include "ViewNavigator.h"

void OrderOutcomePM::wire(Context& context)
{
    m_views = context.get<GlobalViewManager>();
}

void OrderOutcomePM::back()
{
    if (m_views && m_views->viewNavigator())
        m_views->viewNavigator()->popView();
}
