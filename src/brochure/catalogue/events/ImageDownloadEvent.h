#pragma once

#include "core/events/Event.h"

// The outcome of one file download into app storage. data() is the request record
// {url, localFolderName, localFileName, data}, or nothing when no request was made or the file
// could not be written.
class ImageDownloadEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ImageDownloadEvent");

    static inline const EventKey DOWNLOAD_COMPLETE{CLASS, QStringLiteral("download_complete")};
    static inline const EventKey DOWNLOAD_FAIL{CLASS, QStringLiteral("download_fail")};

    explicit ImageDownloadEvent(const EventKey& key, const QVariant& data = {}, bool bubbles = true,
                                bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}
};
