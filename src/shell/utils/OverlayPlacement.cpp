/*
 * Finds the overlay host for an item and hands the item to it; a null item counts as having no
 * host.
 */
#include "OverlayPlacement.h"

#include "shell/ui/comp/OverlayHost.h"

#include <QQuickItem>

bool OverlayPlacement::place(QQuickItem* item)
{
    OverlayHost* host = item ? OverlayHost::of(item) : nullptr;
    if (!host)
        return false;
    host->add(item);
    return true;
}
