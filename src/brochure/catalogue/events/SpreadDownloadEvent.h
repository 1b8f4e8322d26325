#pragma once

#include "brochure/catalogue/model/vo/DownloadProgressVO.h"
#include "core/events/Event.h"

// The result of one single-spread download job. A class of its own: handlers of the file
// downloader's events never see it.
class SpreadDownloadEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("SpreadDownloadEvent");

    static inline const EventKey DOWNLOAD_COMPLETE{CLASS, QStringLiteral("download_complete")};

    SpreadDownloadEvent(const EventKey& key, const DownloadProgressVO& progress)
        : Event(key, QVariant::fromValue(progress), true, false)
    {
        setCopyFlags(CopyFlags::Reset);
    }

    // A received event read as this class.
    explicit SpreadDownloadEvent(const Event& event)
        : Event(event)
    {}

    DownloadProgressVO downloadProgressVO() const { return data().value<DownloadProgressVO>(); }
};
