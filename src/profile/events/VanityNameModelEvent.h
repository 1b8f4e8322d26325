#pragma once

#include "core/events/Event.h"

// Outcomes of the vanity name check and of the profile photo upload.
class VanityNameModelEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("VanityNameModelEvent");

    // Data: the whole parsed answer.
    static inline const EventKey VANITY_NAME_AVL{CLASS, QStringLiteral("vanity_name_avl")};
    static inline const EventKey VANITY_NAME_NOT_AVL{CLASS, QStringLiteral("vanity_name_not_avl")};
    // No data.
    static inline const EventKey PHOTO_UPLOADED_SUCESSFULLY{
        CLASS, QStringLiteral("photo_uploaded_sucessfully")};
    // Data: the message text, or none.
    static inline const EventKey PHOTO_UPLOADED_FAILED{CLASS,
                                                       QStringLiteral("photo_uploaded_failed")};

    explicit VanityNameModelEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
