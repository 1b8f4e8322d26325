#include "SqlRecordBinding.h"

#include "core/records/Records.h"
#include "RecordMapper.h"
#include "SqlStatement.h"

#include <QMetaObject>

namespace {
bool readsDirectly(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::UnsignedInteger:
    case FieldKind::Real:
    case FieldKind::Flag:
    case FieldKind::Text:
    case FieldKind::Money:
    case FieldKind::Record:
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
        m_positions.append({&field, position, readsDirectly(field.kind) && field.readsMember()});
    }
    rememberNested();
}

SqlRecordBinding::SqlRecordBinding(const RecordType& type, int first)
{
    for (const RecordField& field : type.fields()) {
        if (!field.stored || &field == type.idField())
            continue;
        m_positions.append({&field, first++, readsDirectly(field.kind) && field.readsMember()});
    }
    rememberNested();
}

void SqlRecordBinding::rememberNested()
{
    m_last.resize(m_positions.size());
    for (qsizetype slot = 0; slot < m_positions.size(); ++slot) {
        const RecordField& field = *m_positions.at(slot).field;
        if (field.kind == FieldKind::Record)
            m_last[slot].nested = RecordType::of(field.type);
    }
}

bool SqlRecordBinding::bind(SqlStatement& statement, const void* record) const
{
    for (qsizetype slot = 0; slot < m_positions.size(); ++slot) {
        if (!bindSlot(statement, slot, record))
            return false;
    }
    return true;
}

const QByteArray& SqlRecordBinding::storedText(qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    Remembered& last = m_last[at];
    if (!slot.direct) {
        const QVariant value = slot.field->read(record);
        if (!last.value.isValid() || !(last.value == value)) {
            last.value = value;
            last.stored = Records::toStoredUtf8(value);
        }
        return last.stored;
    }
    // A nested record read in place is compared with the last one where it lies, and copied
    // only when it differs: the same customer on every bag line costs one comparison per row.
    if (const void* member = slot.field->member(record)) {
        if (last.value.isValid() && slot.field->type.equals(member, last.value.constData()))
            return last.stored;
        last.value = QVariant(slot.field->type, member);
        writeStored(last);
        return last.stored;
    }
    // The next row's value goes into a value kept for it, so no row allocates one.
    if (!last.next.isValid())
        last.next = QVariant(slot.field->type);
    slot.field->readMemberInto(record, last.next.data());
    if (!last.value.isValid() || !(last.value == last.next)) {
        std::swap(last.value, last.next);
        writeStored(last);
    }
    return last.stored;
}

void SqlRecordBinding::writeStored(Remembered& last)
{
    if (last.nested)
        Records::writeStoredRecord(last.value.constData(), *last.nested, last.stored);
    else
        last.stored = Records::toStoredUtf8(last.value);
}

const QString& SqlRecordBinding::moneyText(qsizetype at, const void* record) const
{
    Remembered& last = m_last[at];
    const Money amount = m_positions.at(at).field->readMember<Money>(record);
    if (!last.amount || !(*last.amount == amount)) {
        last.amount = amount;
        last.text = amount.toText();
    }
    return last.text;
}

bool SqlRecordBinding::bindSlot(SqlStatement& statement, qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    const RecordField& field = *slot.field;
    if (slot.direct)
        return bindDirect(statement, at, record);
    if (RecordMapper::isStoredAsText(field.kind))
        return statement.bindUtf8(slot.position, storedText(at, record));
    return statement.bind(slot.position, RecordMapper::columnValue(field, record));
}

bool SqlRecordBinding::bindDirect(SqlStatement& statement, qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    const RecordField& field = *slot.field;
    switch (field.kind) {
    case FieldKind::Integer:
        return statement.bindInteger(slot.position, field.integerMember<int>(record));
    case FieldKind::UnsignedInteger:
        return statement.bindInteger(slot.position, field.integerMember<uint>(record));
    case FieldKind::Real:
        return statement.bindReal(slot.position, field.readMember<double>(record));
    case FieldKind::Flag:
        return statement.bindInteger(slot.position, field.readMember<bool>(record) ? 1 : 0);
    case FieldKind::Money:
        return statement.bindText(slot.position, moneyText(at, record));
    case FieldKind::Record:
        return statement.bindUtf8(slot.position, storedText(at, record));
    default:
        if (const QString* text = field.textMember(record))
            return statement.bindText(slot.position, *text);
        return statement.bindText(slot.position, field.readMember<QString>(record));
    }
}
