#include "RecordField.h"

#include "Records.h"
#include "RecordType.h"

#include <QDateTime>

namespace {
bool isPerturbable(FieldKind kind)
{
    switch (kind) {
    case FieldKind::List:
    case FieldKind::Map:
    case FieldKind::Value:
    case FieldKind::Money:
    case FieldKind::Unsupported:
        return false;
    default:
        return true;
    }
}

// A value of the same type that compares unequal to value.
QVariant differentFrom(const QVariant& value, FieldKind kind)
{
    switch (kind) {
    case FieldKind::Integer:
        return value.toInt() + 1;
    case FieldKind::UnsignedInteger:
        return value.toUInt() + 1;
    case FieldKind::Real:
        return value.toDouble() + 1;
    case FieldKind::Flag:
        return !value.toBool();
    case FieldKind::Text:
        return value.toString() + QChar(0x1);
    case FieldKind::Date: {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? date.addMSecs(1) : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    }
    case FieldKind::Record: {
        const RecordType* type = RecordType::of(value.metaType());
        QVariant copy = value;
        for (const RecordField& field : type->fields()) {
            if (isPerturbable(field.kind) && field.property.isWritable()) {
                field.write(copy.data(), differentFrom(field.read(copy.constData()), field.kind));
                break;
            }
        }
        return copy;
    }
    default:
        return value;
    }
}

// Read only for an empty text: any other text differs from the held one as QString compares it.
bool mayBeEqualButDistinct(const QVariant& value, FieldKind kind)
{
    if (kind == FieldKind::Record)
        return true;
    const QString* text = RecordField::valueIn<QString>(value);
    return kind == FieldKind::Text && (!text || text->isEmpty());
}

bool equalButDistinct(const QVariant& current, const QVariant& value, FieldKind kind)
{
    if (current != value)
        return false;
    if (kind == FieldKind::Text)
        return current.toString().isNull() != value.toString().isNull();
    return Records::toStoredText(current) != Records::toStoredText(value);
}
} // namespace

// A declared member takes the value as it is. moc's MEMBER setter skips a value equal to the one
// held, and QString's equality takes a null text for "": such a value is first told apart by
// writing one that differs.
bool RecordField::write(void* record, const QVariant& value) const
{
    if (member)
        return writeMember(record, value);
    if (mayBeEqualButDistinct(value, kind) && equalButDistinct(read(record), value, kind))
        property.writeOnGadget(record, differentFrom(value, kind));
    return property.writeOnGadget(record, value);
}

// Converted as QMetaProperty::write converts: no value is the type's default.
bool RecordField::writeMember(void* record, const QVariant& value) const
{
    if (value.metaType() == type) {
        member->write(record, value.constData());
        return true;
    }
    QVariant converted = value.isValid() ? value : QVariant(type);
    if (!converted.convert(type))
        return false;
    member->write(record, converted.constData());
    return true;
}

bool RecordField::holdsDefault(const QVariant& value) const
{
    if (!defaultValue.isValid() || value.metaType() != defaultValue.metaType())
        return false;
    if (kind != FieldKind::Text)
        return value == defaultValue;
    return holdsDefaultText(*static_cast<const QString*>(value.constData()));
}

bool RecordField::holdsDefaultText(const QString& text) const
{
    if (defaultValue.metaType() != QMetaType::fromType<QString>())
        return false;
    const QString* fresh = static_cast<const QString*>(defaultValue.constData());
    return text.isNull() == fresh->isNull() && text == *fresh;
}
