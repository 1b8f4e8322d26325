#include "SqlRecordBinding.h"

#include "RecordMapper.h"
#include "Records.h"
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
        Slot slot{&field, position, nullptr, -1};
        if (readsDirectly(field.kind) && field.readsMember()) {
            slot.accessor = field.property.enclosingMetaObject()->d.static_metacall;
            slot.index = field.property.relativePropertyIndex();
        }
        m_positions.append(slot);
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

// As QMetaProperty::readOnGadget reads a property, into a value of ours.
void SqlRecordBinding::readInto(const Slot& slot, const void* record, void* out) const
{
    int status = -1;
    void* argv[] = {out, nullptr, &status};
    slot.accessor(static_cast<QObject*>(const_cast<void*>(record)), QMetaObject::ReadProperty,
                  slot.index, argv);
}

const QString& SqlRecordBinding::storedText(qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    Remembered& last = m_last[at];
    if (!slot.accessor) {
        const QVariant value = slot.field->read(record);
        if (!last.value.isValid() || !(last.value == value)) {
            last.value = value;
            last.text = Records::toStoredText(value);
        }
        return last.text;
    }
    // The next row's value goes into a value kept for it, so no row allocates one.
    if (!last.next.isValid())
        last.next = QVariant(slot.field->type);
    readInto(slot, record, last.next.data());
    if (!last.value.isValid() || !(last.value == last.next)) {
        std::swap(last.value, last.next);
        last.text = Records::toStoredText(last.value);
    }
    return last.text;
}

const QString& SqlRecordBinding::moneyText(qsizetype at, const void* record) const
{
    Remembered& last = m_last[at];
    const Money amount = read<Money>(m_positions.at(at), record);
    if (!last.hasAmount || !(last.amount == amount)) {
        last.amount = amount;
        last.hasAmount = true;
        last.text = amount.toText();
    }
    return last.text;
}

bool SqlRecordBinding::bindSlot(SqlStatement& statement, qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    const RecordField& field = *slot.field;
    if (slot.accessor)
        return bindDirect(statement, at, record);
    if (RecordMapper::isStoredAsText(field.kind))
        return statement.bindText(slot.position, storedText(at, record));
    return statement.bind(slot.position, RecordMapper::columnValue(field, record));
}

bool SqlRecordBinding::bindDirect(SqlStatement& statement, qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    switch (slot.field->kind) {
    case FieldKind::Integer:
        return statement.bindInteger(slot.position, read<int>(slot, record));
    case FieldKind::UnsignedInteger:
        return statement.bindInteger(slot.position, read<uint>(slot, record));
    case FieldKind::Real:
        return statement.bindReal(slot.position, read<double>(slot, record));
    case FieldKind::Flag:
        return statement.bindInteger(slot.position, read<bool>(slot, record) ? 1 : 0);
    case FieldKind::Money:
        return statement.bindText(slot.position, moneyText(at, record));
    case FieldKind::Record:
        return statement.bindText(slot.position, storedText(at, record));
    default:
        return statement.bindText(slot.position, read<QString>(slot, record));
    }
}
