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

// A value that is the one of the row before (RecordField::sameValue: a null text apart from "")
// keeps that one's stored text: the same customer on every bag line costs one comparison per row.
const QByteArray& SqlRecordBinding::storedText(qsizetype at, const QVariant& value) const
{
    Remembered& last = m_last[at];
    if (last.value.isValid() && RecordField::sameValue(last.value, value))
        return last.stored;
    last.value = value;
    if (last.nested && value.metaType() == last.nested->metaType())
        Records::writeStoredRecord(value.constData(), *last.nested, last.stored);
    else
        last.stored = Records::toStoredUtf8(value);
    return last.stored;
}

// The same for a nested record held in a declared member, compared and copied as its type
// does, with no copy for a row whose value is the one before.
const QByteArray& SqlRecordBinding::storedRecordText(qsizetype at, const void* nested) const
{
    Remembered& last = m_last[at];
    const QMetaType type = last.nested->metaType();
    if (last.value.metaType() == type &&
        RecordField::sameRecord(*last.nested, last.value.constData(), nested))
        return last.stored;
    last.value = QVariant(type, nested);
    Records::writeStoredRecord(nested, *last.nested, last.stored);
    return last.stored;
}

const QString& SqlRecordBinding::moneyText(qsizetype at, const Money& amount) const
{
    Remembered& last = m_last[at];
    if (!last.amount || !(*last.amount == amount)) {
        last.amount = amount;
        last.text = amount.toText();
    }
    return last.text;
}

// A declared member's value bound as it is held; nullopt for a kind bound from a QVariant.
std::optional<bool> SqlRecordBinding::bindMember(SqlStatement& statement, qsizetype at,
                                                 const void* record) const
{
    const Slot& slot = m_positions.at(at);
    const RecordField& field = *slot.field;
    switch (field.kind) {
    case FieldKind::Integer:
        if (const int* number = field.memberValue<int>(record))
            return statement.bindInteger(slot.position, *number);
        break;
    case FieldKind::UnsignedInteger:
        if (const uint* number = field.memberValue<uint>(record))
            return statement.bindInteger(slot.position, *number);
        break;
    case FieldKind::Real:
        if (const double* number = field.memberValue<double>(record))
            return statement.bindReal(slot.position, *number);
        break;
    case FieldKind::Flag:
        if (const bool* flag = field.memberValue<bool>(record))
            return statement.bindInteger(slot.position, *flag ? 1 : 0);
        break;
    case FieldKind::Text:
        if (const QString* text = field.memberValue<QString>(record))
            return statement.bindText(slot.position, *text);
        break;
    case FieldKind::Money:
        if (const Money* amount = field.memberValue<Money>(record))
            return statement.bindText(slot.position, moneyText(at, *amount));
        break;
    case FieldKind::Record:
        if (field.member && m_last.at(at).nested &&
            field.member->type() == m_last.at(at).nested->metaType())
            return statement.bindUtf8(slot.position,
                                      storedRecordText(at, field.member->read(record)));
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool SqlRecordBinding::bindSlot(SqlStatement& statement, qsizetype at, const void* record) const
{
    if (const std::optional<bool> bound = bindMember(statement, at, record))
        return *bound;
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
        return statement.bindText(slot.position, moneyText(at, value.value<Money>()));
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
