#pragma once

#include "core/events/Event.h"

#include <QDateTime>

// The date controls' answer: the user took a date (EVENT_DONE, with the date) or turned the
// choice down (EVENT_CANCEL, no date). Bubbling and not cancelable; a copy is so again.
class MobileDateTimeControlEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("MobileDateTimeControlEvent");
    static inline const QString SELECTED_DATE = QStringLiteral("selectedDate");

    static inline const EventKey EVENT_DONE{CLASS, QStringLiteral("done")};
    static inline const EventKey EVENT_CANCEL{CLASS, QStringLiteral("cancel")};

    explicit MobileDateTimeControlEvent(const EventKey& key, const QDateTime& selectedDate = {})
        : Event(key, {}, true, false)
    {
        setCopyFlags(CopyFlags::Reset);
        if (selectedDate.isValid())
            setField(SELECTED_DATE, selectedDate);
    }

    QDateTime selectedDate() const { return field(SELECTED_DATE).toDateTime(); }
};
