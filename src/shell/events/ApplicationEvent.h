#pragma once

#include "Event.h"

// The application object's own signals, raised on the bus so that any bean handles them like
// every other event: initialize (the container has started), application complete (the display
// exists), and activate and deactivate (the app came to the front or left it).
class ApplicationEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ApplicationEvent");

    static inline const EventKey INITIALIZE{CLASS, QStringLiteral("initialize")};
    static inline const EventKey APPLICATION_COMPLETE{CLASS, QStringLiteral("applicationComplete")};
    static inline const EventKey ACTIVATE{CLASS, QStringLiteral("activate")};
    static inline const EventKey DEACTIVATE{CLASS, QStringLiteral("deactivate")};

    explicit ApplicationEvent(const EventKey& key)
        : Event(key)
    {}
};
