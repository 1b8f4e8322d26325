#pragma once

#include "Event.h"

// The outcome of one ImageStoreLocally download, raised on that object, not on the bus.
class ImageStoreEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ImageStoreEvent");

    // Data: the saved file's app-storage address.
    static inline const EventKey ON_IMAGE_LOAD{CLASS, QStringLiteral("on_image_load")};
    // No data.
    static inline const EventKey ON_IMAGE_ERROR{CLASS, QStringLiteral("on_image_error")};

    ImageStoreEvent() = default;
    explicit ImageStoreEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data, true)
    {}
};

Q_DECLARE_METATYPE(ImageStoreEvent)
