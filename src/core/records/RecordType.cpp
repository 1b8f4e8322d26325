#include "RecordType.h"

#include "core/utils/Money.h"
#include "RecordRegistry.h"

#include <QDateTime>
#include <QMetaClassInfo>
#include <QSequentialIterable>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cstring>

namespace {
// The kinds whose default a stored record may leave out: they compare exactly.
bool hasScalarDefault(FieldKind kind)
{
    return kind == FieldKind::Integer || kind == FieldKind::UnsignedInteger ||
           kind == FieldKind::Flag || kind == FieldKind::Text;
}

// The one place in the record's bytes that holds this very value (for a text, the same shared
// data), or -1.
template <class T>
qsizetype offsetOf(const T& value, const void* record, qsizetype size)
{
    const char* bytes = static_cast<const char*>(record);
    qsizetype found = -1;
    for (qsizetype at = 0; at + qsizetype(sizeof(T)) <= size; at += alignof(T)) {
        if (std::memcmp(bytes + at, &value, sizeof(T)) != 0)
            continue;
        if (found >= 0)
            return -1;
        found = at;
    }
    return found;
}

// The same for a 32-bit integer member, with two marker numbers: each must land in the same
// place and read back as written.
template <class T>
qsizetype integerMemberOffset(const RecordField& field, QMetaType type)
{
    QVariant probe(type);
    void* record = probe.data();
    qsizetype found = -1;
    for (const T marker : {T(0x5A17C0DE), T(0x2BADF00D)}) {
        if (!field.property.writeOnGadget(record, QVariant::fromValue(marker)))
            return -1;
        const qsizetype at = offsetOf(marker, record, type.sizeOf());
        if (at < 0 || (found >= 0 && at != found) || field.readMember<T>(record) != marker)
            return -1;
        found = at;
    }
    return found;
}

// Where a text field's member lies, found with two marker texts written through the property
// into a fresh record: each must land in the same place, sharing the marker's data, and read
// back through the accessor as that same data. A setter or getter that changes or copies the
// text, or keeps it outside the record's own bytes, gives -1.
qsizetype textMemberOffset(const RecordField& field, QMetaType type)
{
    QVariant probe(type);
    void* record = probe.data();
    qsizetype found = -1;
    for (const QString& marker : {QStringLiteral("\u0001 member probe "),
                                  QStringLiteral(" Second MEMBER probe \u00e9\n")}) {
        const QString text = marker + QString::number(quintptr(record), 16);
        if (!field.property.writeOnGadget(record, text))
            return -1;
        const qsizetype at = offsetOf(text, record, type.sizeOf());
        const QString back = field.readMember<QString>(record);
        if (at < 0 || (found >= 0 && at != found) || back.constData() != text.constData() ||
            back.size() != text.size())
            return -1;
        found = at;
    }
    return found;
}

// The same for a nested record, through one of its own text members: a nested record holding a
// marker is written into a fresh record, and the marker found in place there, and again in
// the nested record read back.
qsizetype recordMemberOffset(const RecordField& field, QMetaType type)
{
    const RecordType* nested = RecordType::of(field.type);
    if (!nested)
        return -1;
    const auto text =
        std::find_if(nested->fields().begin(), nested->fields().end(), [](const RecordField& f) {
            return f.kind == FieldKind::Text && f.memberOffset >= 0;
        });
    if (text == nested->fields().end())
        return -1;
    QVariant probe(type);
    void* record = probe.data();
    QVariant value(field.type);
    const QString marker =
        QStringLiteral("\u0001 nested member probe ") + QString::number(quintptr(record), 16);
    if (!text->property.writeOnGadget(value.data(), marker) ||
        !field.property.writeOnGadget(record, value))
        return -1;
    const qsizetype at = offsetOf(marker, record, type.sizeOf()) - text->memberOffset;
    QVariant back(field.type);
    field.readMemberInto(record, back.data());
    if (at < 0 || at + field.type.sizeOf() > type.sizeOf() ||
        text->textMember(back.constData())->constData() != marker.constData() ||
        !field.type.equals(static_cast<const char*>(record) + at, back.constData()))
        return -1;
    return at;
}

// Where a text, nested record or integer member lies, for the fields a bulk store reads in
// place.
qsizetype memberOffsetOf(const RecordField& field, QMetaType type)
{
    if (!field.readsMember() || !field.property.isWritable())
        return -1;
    if (field.kind == FieldKind::Text)
        return textMemberOffset(field, type);
    if (field.kind == FieldKind::Record)
        return recordMemberOffset(field, type);
    if (field.kind == FieldKind::Integer)
        return integerMemberOffset<int>(field, type);
    if (field.kind == FieldKind::UnsignedInteger)
        return integerMemberOffset<uint>(field, type);
    return -1;
}
} // namespace

const RecordType* RecordType::of(QMetaType type)
{
    return RecordRegistry::add(type);
}

RecordType::RecordType(QMetaType type)
    : m_metaType(type)
    , m_className(QString::fromLatin1(type.metaObject()->className()))
{
    const QMetaObject* meta = type.metaObject();
    const int tableInfo = meta->indexOfClassInfo(TABLE_INFO);
    m_tableName = tableInfo >= 0 ? QString::fromUtf8(meta->classInfo(tableInfo).value()).trimmed()
                                 : m_className + QStringLiteral("_Tbl");
    const QVariant fresh(type);
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        RecordField field;
        field.name = QString::fromLatin1(property.name());
        field.column = declaredColumn(field.name);
        field.type = property.metaType();
        field.kind = kindOf(field.type);
        field.elementType = field.kind == FieldKind::List ? elementTypeOf(field.type) : QMetaType();
        field.stored = property.isStored();
        field.property = property;
        if (const QMetaObject* owner = property.enclosingMetaObject();
            owner && owner->d.static_metacall) {
            field.accessor = owner->d.static_metacall;
            field.accessorIndex = property.relativePropertyIndex();
            field.memberOffset = memberOffsetOf(field, type);
        }
        if (fresh.isValid() && hasScalarDefault(field.kind))
            field.defaultValue = property.readOnGadget(fresh.constData());
        if (field.name == QLatin1String("id") && field.kind == FieldKind::Integer)
            m_idIndex = int(m_fields.size());
        m_fieldIndex.insert(field.name, int(m_fields.size()));
        m_fields.append(field);
    }
}

QString RecordType::declaredColumn(const QString& field) const
{
    const QByteArray key = QByteArray(COLUMN_INFO_PREFIX) + field.toLatin1();
    const int index = metaObject()->indexOfClassInfo(key.constData());
    if (index < 0)
        return field;
    const QString column = QString::fromUtf8(metaObject()->classInfo(index).value()).trimmed();
    return column.isEmpty() ? field : column;
}

const RecordField* RecordType::field(const QString& name) const
{
    const int index = fieldIndex(name);
    return index >= 0 ? &m_fields.at(index) : nullptr;
}

QList<RecordField> RecordType::columns() const
{
    QList<RecordField> result;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (i != m_idIndex && m_fields.at(i).stored)
            result.append(m_fields.at(i));
    }
    return result;
}

const RecordField* RecordType::idField() const
{
    return m_idIndex >= 0 ? &m_fields.at(m_idIndex) : nullptr;
}

QString RecordType::storageError() const
{
    if (!idField())
        return QStringLiteral("%1 has no 32-bit integer field id").arg(m_className);
    for (const RecordField& field : m_fields) {
        if (field.stored && field.kind == FieldKind::Unsupported)
            return QStringLiteral("%1.%2 has a type that cannot be stored (%3)")
                .arg(m_className, field.name, QString::fromLatin1(field.type.name()));
    }
    return {};
}

int RecordType::id(const void* record) const
{
    const RecordField* field = idField();
    if (!field)
        return 0;
    // Asked for every row a batch saves: read with no QVariant when the class allows it.
    return field->readsMember() ? field->integerMember<int>(record) : field->read(record).toInt();
}

void RecordType::setId(void* record, int id) const
{
    if (const RecordField* field = idField())
        field->write(record, id);
}

FieldKind RecordType::kindOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
        return FieldKind::Integer;
    case QMetaType::UInt:
        return FieldKind::UnsignedInteger;
    case QMetaType::Double:
        return FieldKind::Real;
    case QMetaType::Bool:
        return FieldKind::Flag;
    case QMetaType::QString:
        return FieldKind::Text;
    case QMetaType::QDateTime:
        return FieldKind::Date;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return FieldKind::Map;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return FieldKind::List;
    case QMetaType::QVariant:
        return FieldKind::Value;
    case QMetaType::QByteArray:
        return FieldKind::Unsupported;
    default:
        break;
    }
    // Money is a gadget for QML's sake, but a value of its own rather than a nested record.
    if (type == QMetaType::fromType<Money>())
        return FieldKind::Money;
    if (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject())
        return FieldKind::Record;
    if (QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>()))
        return FieldKind::List;
    return FieldKind::Unsupported;
}

QMetaType RecordType::elementTypeOf(QMetaType listType)
{
    QVariant list(listType);
    QSequentialIterable iterable;
    if (!QMetaType::view(listType, list.data(), QMetaType::fromType<QSequentialIterable>(),
                         &iterable))
        return {};
    return iterable.metaContainer().valueMetaType();
}
