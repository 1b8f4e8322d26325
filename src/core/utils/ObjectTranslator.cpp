/*
 * Fills a default record from a map, with objectToInstance() and valueFor() calling each other to
 * go down through nested records. A field without an entry keeps its default.
 */
#include "ObjectTranslator.h"

#include "core/records/RecordType.h"

namespace {
QVariant valueFor(const RecordField& field, const QVariant& value)
{
    if (field.kind == FieldKind::Record && value.metaType().id() == QMetaType::QVariantMap)
        return ObjectTranslator::objectToInstance(value.toMap(), field.type);
    QVariant converted = value;
    // A value with no conversion to the field's type is handed to write() in its own type.
    if (converted.metaType() != field.type && converted.canConvert(field.type))
        converted.convert(field.type);
    return converted;
}
} // namespace

QVariant ObjectTranslator::objectToInstance(const QVariantMap& map, QMetaType type)
{
    const RecordType* record = RecordType::of(type);
    if (!record)
        return {};
    QVariant instance = record->create();
    for (const RecordField& field : record->fields()) {
        const auto entry = map.constFind(field.name);
        if (entry != map.constEnd())
            field.write(instance.data(), valueFor(field, entry.value()));
    }
    return instance;
}
