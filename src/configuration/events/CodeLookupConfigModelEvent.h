#pragma once

#include "core/events/Event.h"

// The code lookups of a load are stored; the start-up chain and the sync go on from here.
class CodeLookupConfigModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("CodeLookupConfigModelEvent");

    static inline const EventKey CODELOOKUP_URL_LOADED{CLASS,
                                                       QStringLiteral("codelookup_url_loaded")};

    explicit CodeLookupConfigModelEvent(const EventKey& key, const QVariant& data = {},
                                        bool bubbles = true, bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
