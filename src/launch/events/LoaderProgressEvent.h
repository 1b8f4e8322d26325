#pragma once

#include "core/events/Event.h"

#include <QVariantMap>

// How far a long chain has come: data {downloaded, total}, both decimal texts. Raised on the
// application bus by the sync, the launch and sign-in chains and the brochure downloads; the
// busy overlays show it.
class LoaderProgressEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("LoaderProgressEvent");

    static inline const EventKey PROGRESS{CLASS, QStringLiteral("progress")};

    explicit LoaderProgressEvent(const EventKey& key, const QVariant& data = {},
                                 bool bubbles = true, bool cancelable = false)
        : Event(key, data, bubbles, cancelable)
    {}

    // The report of step downloaded (counted from 1) of total, both written as decimal texts.
    static LoaderProgressEvent step(int downloaded, int total)
    {
        return LoaderProgressEvent(
            PROGRESS, QVariantMap{{QStringLiteral("downloaded"), QString::number(downloaded)},
                                  {QStringLiteral("total"), QString::number(total)}});
    }
};
