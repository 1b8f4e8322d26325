/*
 * Turns loosely typed values into FieldItemVO records: toList unwraps a list and passes its
 * entries to toRecord, which returns a ready record as it is or fills a new one by property name.
 */
#include "FieldRecordReader.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QVariantList>
#include <QVariantMap>

namespace {
QVariant plain(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant()
                                                               : value;
}
} // namespace

FieldItemVO FieldRecordReader::toRecord(const QVariant& value)
{
    const QVariant record = plain(value);
    if (record.metaType() == QMetaType::fromType<FieldItemVO>())
        return record.value<FieldItemVO>();
    FieldItemVO result;
    const QVariantMap members = record.toMap();
    const QMetaObject& meta = FieldItemVO::staticMetaObject;
    // Starting at propertyOffset limits the loop to the properties FieldItemVO itself declares; a
    // new property there is picked up without a change here.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const auto found = members.constFind(QString::fromLatin1(property.name()));
        if (found == members.constEnd())
            continue;
        QVariant member = found.value();
        // A member that cannot be converted is not written, so the record keeps its default for
        // it.
        if (member.convert(property.metaType()))
            property.writeOnGadget(&result, member);
    }
    return result;
}

std::optional<QList<FieldItemVO>> FieldRecordReader::toList(const QVariant& value)
{
    const QVariant list = plain(value);
    if (list.metaType() == QMetaType::fromType<QList<FieldItemVO>>())
        return list.value<QList<FieldItemVO>>();
    // A string is refused explicitly, so text is never taken for a list of records.
    if (!list.canConvert<QVariantList>() || list.metaType() == QMetaType::fromType<QString>())
        return std::nullopt;
    QList<FieldItemVO> records;
    for (const QVariant& entry : list.toList())
        records << toRecord(entry);
    return records;
}
