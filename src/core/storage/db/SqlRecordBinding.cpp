#include "SqlRecordBinding.h"

#include "RecordMapper.h"
#include "Records.h"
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
    m_last.resize(m_positions.size());
}

bool SqlRecordBinding::bind(SqlStatement& statement, const void* record) const
{
    for (qsizetype slot = 0; slot < m_positions.size(); ++slot) {
        if (!bindSlot(statement, slot, record))
            return false;
    }
    return true;
}

const QString& SqlRecordBinding::storedText(qsizetype slot, const void* record) const
{
    const QVariant value = m_positions.at(slot).field->read(record);
    Remembered& last = m_last[slot];
    if (!last.value.isValid() || !(last.value == value))
        last = {value, Records::toStoredText(value)};
    return last.text;
}

bool SqlRecordBinding::bindSlot(SqlStatement& statement, qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    const RecordField& field = *slot.field;
    if (!slot.direct && RecordMapper::isStoredAsText(field.kind))
        return statement.bindText(slot.position, storedText(at, record));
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
