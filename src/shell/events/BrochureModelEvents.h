#pragma once

#include "Event.h"

// Outcomes of the brochure catalogue. Defined with the shell rather than with the catalogue
// because the application controller marks the app as started when the brochure list is in.
class BrochureModelEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("BrochureModelEvents");

    static inline const EventKey BROCHURE_LOAD_COMPLETE{CLASS,
                                                        QStringLiteral("brochure_load_complete")};

    explicit BrochureModelEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
