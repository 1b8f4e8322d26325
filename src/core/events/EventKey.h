#pragma once

#include "core/records/RecordMembers.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Events are delivered by the pair (event class, type string): the same string in two classes
// is two types, two constants of one class with one string are one type.
struct EventKey {
    Q_GADGET
    Q_PROPERTY(QString eventClass MEMBER eventClass)
    Q_PROPERTY(QString type MEMBER type)
    QML_VALUE_TYPE(eventKey)
public:
    QString eventClass;
    QString type;

    QString id() const { return eventClass + QLatin1Char('\x1f') + type; }
    bool operator==(const EventKey& other) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool EVENT_KEY_MEMBERS = RecordMembers::declare<EventKey>({
    {"eventClass", &EventKey::eventClass},
    {"type", &EventKey::type},
});

inline size_t qHash(const EventKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.eventClass, key.type);
}
