#pragma once

#include "HtmlLinkIndex.h"

#include <QString>

class EventBus;

// A tap on a link of a prompt shown through HtmlLinkIndex: the in-app browser opens the link's
// address with the link's text as its heading (InAppBrowserEvent OPEN_BROWSER on the bus).
// Prompts come from downloaded texts, so only web pages open: an address of any other scheme
// (file:, javascript:, data: ...) or none is logged and ignored.
class InAppLinkOpener {
public:
    // True when the browser was asked to open.
    static bool open(const HtmlLinkIndex& index, const QString& token, EventBus* bus);
};
