/*
 * Hands an item to the overlay host found for it; null gives false.
 */
#include "TopLayer.h"

#include "shell/ui/comp/OverlayHost.h"

#include <QQuickItem>

bool TopLayer::add(QQuickItem* item) const
{
    OverlayHost* host = item ? OverlayHost::of(item) : nullptr;
    if (!host)
        return false;
    host->add(item);
    return true;
}
