#pragma once

#include "core/events/Event.h"

// A presentation model's request to be torn down; data carries the instance (QObject*).
class BeanEvent : public Event {
public:
    static inline const QString CLASS = QStringLiteral("BeanEvent");

    static inline const EventKey TEAR_DOWN_BEAN{CLASS, QStringLiteral("tear_down_bean")};

    explicit BeanEvent(const EventKey& key, QObject* bean)
        : Event(key, QVariant::fromValue(bean))
    {}
};
