#include "SqlRecordBinding.h"

#include "core/records/Records.h"
#include "RecordMapper.h"
#include "SqlStatement.h"

SqlRecordBinding::SqlRecordBinding(SqlStatement& statement, const RecordType& type)
{
    for (const RecordField& field : type.fields()) {
        const int position = field.stored ? statement.parameterPosition(field.name) : 0;
        if (position > 0)
            m_positions.append({&field, position});
    }
    rememberNested();
}

SqlRecordBinding::SqlRecordBinding(const RecordType& type, int first)
{
    for (const RecordField& field : type.columns())
        m_positions.append({&field, first++});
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

// A value equal to the one of the row before keeps that one's stored text: the same customer on
// every bag line costs one comparison per row.
const QByteArray& SqlRecordBinding::storedText(qsizetype at, const QVariant& value) const
{
    Remembered& last = m_last[at];
    if (last.value.isValid() && last.value == value)
        return last.stored;
    last.value = value;
    if (last.nested && value.metaType() == last.nested->metaType())
        Records::writeStoredRecord(value.constData(), *last.nested, last.stored);
    else
        last.stored = Records::toStoredUtf8(value);
    return last.stored;
}

const QString& SqlRecordBinding::moneyText(qsizetype at, const QVariant& value) const
{
    Remembered& last = m_last[at];
    const Money amount = value.value<Money>();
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
    const QVariant value = field.read(record);
    switch (field.kind) {
    case FieldKind::Integer:
    case FieldKind::UnsignedInteger:
        return statement.bindInteger(slot.position, value.toLongLong());
    case FieldKind::Real:
        return statement.bindReal(slot.position, value.toDouble());
    case FieldKind::Flag:
        return statement.bindInteger(slot.position, value.toBool() ? 1 : 0);
    case FieldKind::Money:
        return statement.bindText(slot.position, moneyText(at, value));
    case FieldKind::Text:
        if (const QString* text = RecordField::valueIn<QString>(value))
            return statement.bindText(slot.position, *text);
        break;
    default:
        if (RecordMapper::isStoredAsText(field.kind))
            return statement.bindUtf8(slot.position, storedText(at, value));
        break;
    }
    return statement.bind(slot.position, value);
}
