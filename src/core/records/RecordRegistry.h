#pragma once

#include "RecordType.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Every record type the process has described, by class name. A type is added on first use
// (RecordType::of<T>() and every typed storage or conversion call) together with the record
// types of its nested fields, so stored nested values read back with their own classes.
// Record classes reached only through untyped fields (QVariant, QVariantList, QVariantMap) are
// found by their class name as long as Qt knows the type; add them with add<T>() to be sure.
class RecordRegistry {
public:
    template <class T>
    static const RecordType& add()
    {
        static_assert(DeclaresOwnEquality<T>, "a record declares its own operator==");
        return *add(QMetaType::fromType<T>());
    }
    // nullptr when the type is not a Q_GADGET.
    static const RecordType* add(QMetaType type);

    // The record type of that class name, or nullptr.
    static const RecordType* find(const QString& className);
    static QList<const RecordType*> all();
};
