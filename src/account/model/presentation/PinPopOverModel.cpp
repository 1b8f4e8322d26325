/*
 * Takes down the busy overlay and records forgot-PIN clicks for the PIN pop-overs, using the
 * tracker fetched in wire().
 */
#include "PinPopOverModel.h"

#include "core/context/Context.h"
#include "core/managers/LoadingManager.h"
#include "shell/managers/IPageLoadTracker.h"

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
    // Without a tracker the click is dropped silently.
    if (!m_tracker)
        return;
    // The link name is built from the pop-over's class: "PinView" would give
    // "PinView:EditPinLink".
    m_tracker->track(section, viewClass, QStringLiteral("trackClick"),
                     {{QStringLiteral("viewPageName"), pageName},
                      {QStringLiteral("linkName"), viewClass + QStringLiteral(":EditPinLink")}});
}
