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

} // namespace

SqlRecordBinding::SqlRecordBinding(SqlStatement& statement, const RecordType& type)
{
    for (const RecordField& field : type.fields()) {
        const int position = field.stored ? statement.parameterPosition(field.name) : 0;
        if (position <= 0)
            continue;
        const bool direct = isScalarOrText(field.kind) && field.readsMember();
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
        return statement.bindInteger(slot.position, field.readMember<int>(record));
    case FieldKind::UnsignedInteger:
        return statement.bindInteger(slot.position, field.readMember<uint>(record));
    case FieldKind::Real:
        return statement.bindReal(slot.position, field.readMember<double>(record));
    case FieldKind::Flag:
        return statement.bindInteger(slot.position, field.readMember<bool>(record) ? 1 : 0);
    default:
        return statement.bindText(slot.position, field.readMember<QString>(record));
    }
}
