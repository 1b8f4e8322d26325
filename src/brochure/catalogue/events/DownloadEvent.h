#pragma once

#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "core/events/Event.h"

// The notices of the brochure image downloaders, one DownloadProgressVO each.
class DownloadEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("DownloadEvent");

    static inline const EventKey DOWNLOAD_STARTED{CLASS, QStringLiteral("download_started")};
    // A spread that is not the last of its job.
    static inline const EventKey DOWNLOAD_PROGRESS{CLASS, QStringLiteral("download_progress")};
    // The last spread of a job.
    static inline const EventKey DOWNLOAD_COMPLETE{CLASS, QStringLiteral("download_complete")};

    DownloadEvent(const EventKey& key, const DownloadProgressVO& progress)
        : Event(key, QVariant::fromValue(progress), true, false)
    {}

    // A received event read as this class.
    explicit DownloadEvent(const Event& event)
        : Event(event)
    {}

    DownloadProgressVO downloadProgressVO() const { return data().value<DownloadProgressVO>(); }
};
