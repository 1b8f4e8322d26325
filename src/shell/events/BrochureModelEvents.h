#pragma once

#include "core/events/Event.h"

// Outcomes of the brochure catalogue. Defined with the shell rather than with the catalogue
// because the application controller marks the app as started when the brochure list is in.
// Where a type carries a payload, data() holds a BrochureModelEventVO.
class BrochureModelEvents : public Event {
public:
    static inline const QString CLASS = QStringLiteral("BrochureModelEvents");

    static inline const EventKey BROCHURE_LOAD_COMPLETE{CLASS,
                                                        QStringLiteral("brochure_load_complete")};
    // currentBrochure.
    static inline const EventKey BROCHURE_DATA_LOADED{CLASS,
                                                      QStringLiteral("brochure_data_loaded")};
    // currentBrochure, currentBrochureIndex, currentSpread.
    static inline const EventKey BROCHURE_FULL_PROGRESS{CLASS,
                                                        QStringLiteral("brochure_full_progress")};
    static inline const EventKey BROCHURE_MINI_PROGRESS{CLASS,
                                                        QStringLiteral("brochure_mini_progress")};
    // currentBrochure, currentBrochureIndex.
    static inline const EventKey BROCHURE_CANCEL{CLASS, QStringLiteral("brochure_cancel")};
    static inline const EventKey NO_NETWORK_MESSAGE{CLASS, QStringLiteral("no_network_message")};
    static inline const EventKey BROCHURE_INITIATED{CLASS, QStringLiteral("brochure_initiated")};
    static inline const EventKey ENABLE_BROCHURE_DELETE_BUTTON{
        CLASS, QStringLiteral("enable_brochure_delete_button")};

    explicit BrochureModelEvents(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
