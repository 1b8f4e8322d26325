#pragma once

#include "core/events/Event.h"

// Notices of the form's text items. Always bubbling and never cancelable, so an item's notice
// reaches the bus; a copy keeps type and data.
class MobileFormEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MobileFormEvent");

    // Declared only: the engine's own end-of-build signal is "formCreationComplete".
    static inline const EventKey FORM_CREATION_COMPLETE{CLASS,
                                                        QStringLiteral("form_creation_complete")};
    // Data: the text item named "vanityName", after its check passed.
    static inline const EventKey VANITY_FOCUS_OUT{CLASS, QStringLiteral("vanity_focus_out")};
    // Declared only.
    static inline const EventKey INVALID_MOBILE_FORM_ITEM{
        CLASS, QStringLiteral("invalid_mobile_form_item")};

    explicit MobileFormEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true, false)
    {}
};
