#pragma once

#include "core/events/Event.h"

// The application object's own signals, raised on the bus so that any bean handles them like
// every other event: initialize (the container has started), application complete (the display
// exists), activate and deactivate (the app came to the front or left it), and invoke.
class ApplicationEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("ApplicationEvent");

    static inline const EventKey INITIALIZE{CLASS, QStringLiteral("initialize")};
    static inline const EventKey APPLICATION_COMPLETE{CLASS, QStringLiteral("applicationComplete")};
    static inline const EventKey ACTIVATE{CLASS, QStringLiteral("activate")};
    static inline const EventKey DEACTIVATE{CLASS, QStringLiteral("deactivate")};
    // Another program opened the app with arguments (a URL of the app's scheme, or an opened
    // push message); data the list of arguments.
    static inline const EventKey INVOKE{CLASS, QStringLiteral("invoke")};

    explicit ApplicationEvent(const EventKey& key, const QVariant& data = {})
        : Event(key, data)
    {}
};
