#include "InAppLinkOpener.h"

#include "core/events/EventBus.h"
#include "core/utils/Utils.h"
#include "shell/events/InAppBrowserEvent.h"

#include <QDebug>

bool InAppLinkOpener::open(const HtmlLinkIndex& index, const QString& token, EventBus* bus)
{
    const HtmlLinkIndex::Link* link = index.link(token);
    if (!link || !bus)
        return false;
    if (!HtmlLinkIndex::opensInApp(link->href)) {
        const QString note = QStringLiteral("Link not opened, not a web address: ") + link->href;
        qWarning().noquote() << note;
        Utils::log(note);
        return false;
    }
    bus->dispatch(InAppBrowserEvent(InAppBrowserEvent::OPEN_BROWSER, link->text, link->href));
    return true;
}
