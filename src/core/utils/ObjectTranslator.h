#pragma once

#include <QMetaType>
#include <QVariant>
#include <QVariantMap>

// Turns stored plain maps back into typed records.
class ObjectTranslator {
public:
    // A record of the type (a Q_GADGET) with its defaults, each field set from the map's entry
    // of the same name; nested records are made from nested maps. Entries the type has no field
    // for are ignored. Invalid when the type is no record type.
    static QVariant objectToInstance(const QVariantMap& map, QMetaType type);

    template <class T>
    static T objectToInstance(const QVariantMap& map)
    {
        return objectToInstance(map, QMetaType::fromType<T>()).template value<T>();
    }
};
