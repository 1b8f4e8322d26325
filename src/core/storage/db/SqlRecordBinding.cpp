#include "SqlRecordBinding.h"

#include "RecordMapper.h"
#include "SqlStatement.h"

#include <QMetaObject>

namespace {
bool isScalarOrText(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::UnsignedInteger:
    case FieldKind::Real:
    case FieldKind::Flag:
    case FieldKind::Text:
        return true;
    default:
        return false;
    }
}

// The member behind a property of type T, read through the class's generated accessor as
// QMetaProperty::readOnGadget reads it, minus the QVariant around the value.
template <class T>
T readMember(const RecordField& field, const void* record)
{
    T value{};
    int status = -1;
    void* argv[] = {&value, nullptr, &status};
    field.property.enclosingMetaObject()->d.static_metacall(
        static_cast<QObject*>(const_cast<void*>(record)), QMetaObject::ReadProperty,
        field.property.relativePropertyIndex(), argv);
    return value;
}
} // namespace

SqlRecordBinding::SqlRecordBinding(SqlStatement& statement, const RecordType& type)
{
    for (const RecordField& field : type.fields()) {
        const int position = field.stored ? statement.parameterPosition(field.name) : 0;
        if (position <= 0)
            continue;
        const QMetaObject* owner = field.property.enclosingMetaObject();
        const bool direct = isScalarOrText(field.kind) && owner && owner->d.static_metacall;
        m_positions.append({&field, position, direct});
    }
}

bool SqlRecordBinding::bind(SqlStatement& statement, const void* record) const
{
    for (const Slot& slot : m_positions) {
        if (!bindSlot(statement, slot, record))
            return false;
    }
    return true;
}

bool SqlRecordBinding::bindSlot(SqlStatement& statement, const Slot& slot, const void* record) const
{
    const RecordField& field = *slot.field;
    if (!slot.direct)
        return statement.bind(slot.position, RecordMapper::columnValue(field, record));
    switch (field.kind) {
    case FieldKind::Integer:
        return statement.bindInteger(slot.position, readMember<int>(field, record));
    case FieldKind::UnsignedInteger:
        return statement.bindInteger(slot.position, readMember<uint>(field, record));
    case FieldKind::Real:
        return statement.bindReal(slot.position, readMember<double>(field, record));
    case FieldKind::Flag:
        return statement.bindInteger(slot.position, readMember<bool>(field, record) ? 1 : 0);
    default:
        return statement.bindText(slot.position, readMember<QString>(field, record));
    }
}
