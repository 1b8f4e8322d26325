#include "RecordRegistry.h"

#include <QHash>
#include <QMutex>

#include <memory>

namespace {
struct Registry {
    QRecursiveMutex mutex;
    QHash<QString, std::shared_ptr<RecordType>> byName;
    // The same types by meta-type id, so a conversion that meets a type again builds no name.
    QHash<int, const RecordType*> byId;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool isRecord(QMetaType type)
{
    return type.isValid() && RecordType::kindOf(type) == FieldKind::Record;
}
} // namespace

const RecordType* RecordRegistry::add(QMetaType type)
{
    if (!isRecord(type))
        return nullptr;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    const int id = type.id(); // also makes the class findable by name through Qt
    if (const auto known = r.byId.constFind(id); known != r.byId.constEnd())
        return *known;
    const QString name = QString::fromLatin1(type.metaObject()->className());
    if (const auto found = r.byName.constFind(name); found != r.byName.constEnd()) {
        r.byId.insert(id, found->get());
        return found->get();
    }
    auto described = std::make_shared<RecordType>(type);
    r.byName.insert(name, described);
    r.byId.insert(id, described.get());
    // Inserted before the walk, so a record nested in itself ends the recursion.
    for (const RecordField& field : described->fields()) {
        if (field.kind == FieldKind::Record)
            described->linkNested(field.type, add(field.type));
        else if (field.kind == FieldKind::List)
            add(field.elementType);
    }
    return described.get();
}

const RecordType* RecordRegistry::find(const QString& className)
{
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        if (const auto found = r.byName.constFind(className); found != r.byName.constEnd())
            return found->get();
    }
    return add(QMetaType::fromName(className.toLatin1()));
}

QList<const RecordType*> RecordRegistry::all()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QList<const RecordType*> result;
    for (const auto& type : std::as_const(r.byName))
        result.append(type.get());
    return result;
}
