#include "PinPopOverModel.h"

#include "Context.h"
#include "IPageLoadTracker.h"
#include "LoadingManager.h"

void PinPopOverModel::wire(Context& context)
{
    m_tracker = context.get<IPageLoadTracker>();
}

void PinPopOverModel::hideBusyOverlay() const
{
    if (LoadingManager::isOpen())
        LoadingManager::hideBusyLoader();
}

void PinPopOverModel::trackEditPinLink(const QString& section, const QString& viewClass,
                                       const QString& pageName) const
{
    if (!m_tracker)
        return;
    m_tracker->track(section, viewClass, QStringLiteral("trackClick"),
                     {{QStringLiteral("viewPageName"), pageName},
                      {QStringLiteral("linkName"), viewClass + QStringLiteral(":EditPinLink")}});
}
