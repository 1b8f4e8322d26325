/*
 * Binds the fields of a record to the parameters of a prepared statement by position. The
 * constructors pair fields with positions and prepareSlots settles once how each value is read;
 * bind then walks the slots for every row. bindSlot reads a declared member straight from the
 * record's memory, and bindProperty takes the other fields through a QVariant. m_last runs
 * parallel to m_positions and changes even in the const methods, so one binding must not be used
 * by two threads at once.
 */
#include "SqlRecordBinding.h"

#include "core/records/Records.h"
#include "RecordMapper.h"
#include "SqlStatement.h"

// The slots point at the type's own fields, so the type must outlive the binding.
SqlRecordBinding::SqlRecordBinding(SqlStatement& statement, const RecordType& type)
{
    for (const RecordField& field : type.fields()) {
        // SQLite numbers parameters from 1, so 0 stands for a field that is not stored or has no
        // parameter.
        const int position = field.stored ? statement.parameterPosition(field.name) : 0;
        if (position > 0)
            m_positions.append({&field, position});
    }
    prepareSlots();
}

// No statement is asked here: the caller's SQL must list its parameters in the order of columns().
// With first = 2 and three columns they take positions 2, 3 and 4.
SqlRecordBinding::SqlRecordBinding(const RecordType& type, int first)
{
    for (const RecordField& field : type.columns())
        m_positions.append({&field, first++});
    prepareSlots();
}

// Property when the field has no member, or one of a type its kind is not bound from.
SqlRecordBinding::Read SqlRecordBinding::readOf(const RecordField& field, const RecordType* nested)
{
    if (!field.member)
        return Read::Property;
    // bindSlot casts the member's address to the type chosen here, so only an exact match may be
    // read in place. An Integer field held as qint64 goes through Property instead, where
    // toLongLong keeps its full width.
    const QMetaType type = field.member->type();
    switch (field.kind) {
    case FieldKind::Integer:
        return type == QMetaType::fromType<int>() ? Read::Integer : Read::Property;
    case FieldKind::UnsignedInteger:
        return type == QMetaType::fromType<uint>() ? Read::UnsignedInteger : Read::Property;
    case FieldKind::Real:
        return type == QMetaType::fromType<double>() ? Read::Real : Read::Property;
    case FieldKind::Flag:
        return type == QMetaType::fromType<bool>() ? Read::Flag : Read::Property;
    case FieldKind::Text:
        return type == QMetaType::fromType<QString>() ? Read::Text : Read::Property;
    case FieldKind::Money:
        return type == QMetaType::fromType<Money>() ? Read::Money : Read::Property;
    case FieldKind::Record:
        return nested && type == nested->metaType() ? Read::Record : Read::Property;
    default:
        return Read::Property;
    }
}

void SqlRecordBinding::prepareSlots()
{
    // Sized before the loop, as one index serves both lists.
    m_last.resize(m_positions.size());
    for (qsizetype at = 0; at < m_positions.size(); ++at) {
        Slot& slot = m_positions[at];
        const RecordField& field = *slot.field;
        // Looked up before readOf, which needs the nested type to accept a Record member.
        if (field.kind == FieldKind::Record)
            m_last[at].nested = RecordType::of(field.type);
        slot.read = readOf(field, m_last.at(at).nested);
        if (slot.read != Read::Property)
            slot.member = field.member.get();
    }
}

// Stops at the first failure; the slots before it are already bound.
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
    // The first row finds an invalid remembered value and so writes its text. The returned
    // reference holds until the next call for this slot.
    if (last.value.isValid() && RecordField::sameValue(last.value, value))
        return last.stored;
    last.value = value;
    // A value of the nested class is written as a record; lists, maps and values of another type
    // take the general conversion.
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
    // Before the first row the remembered variant is empty, so its type differs and sameRecord is
    // not given a null pointer.
    if (last.value.metaType() == type &&
        RecordField::sameRecord(*last.nested, last.value.constData(), nested))
        return last.stored;
    // Copies the record, because the caller's one may change or go away before the next row is
    // compared.
    last.value = QVariant(type, nested);
    Records::writeStoredRecord(nested, *last.nested, last.stored);
    return last.stored;
}

const QString& SqlRecordBinding::moneyText(qsizetype at, const Money& amount) const
{
    Remembered& last = m_last[at];
    // For the amounts 5, 5 and 7 on three rows toText runs twice, for the first and the third.
    if (!last.amount || !(*last.amount == amount)) {
        last.amount = amount;
        last.text = amount.toText();
    }
    return last.text;
}

// A declared member's value is bound as it is held, its type checked once by prepareSlots.
bool SqlRecordBinding::bindSlot(SqlStatement& statement, qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    // Null only for Property slots, whose case does not touch it.
    const void* held = slot.member ? slot.member->read(record) : nullptr;
    switch (slot.read) {
    case Read::Integer:
        return statement.bindInteger(slot.position, *static_cast<const int*>(held));
    case Read::UnsignedInteger:
        // Widened to 64 bits, so 4294967295 is stored as that number and not as -1.
        return statement.bindInteger(slot.position, *static_cast<const uint*>(held));
    case Read::Real:
        return statement.bindReal(slot.position, *static_cast<const double*>(held));
    case Read::Flag:
        return statement.bindInteger(slot.position, *static_cast<const bool*>(held) ? 1 : 0);
    case Read::Text:
        return statement.bindText(slot.position, *static_cast<const QString*>(held));
    case Read::Money:
        return statement.bindText(slot.position, moneyText(at, *static_cast<const Money*>(held)));
    case Read::Record:
        return statement.bindUtf8(slot.position, storedRecordText(at, held));
    case Read::Property:
        break;
    }
    return bindProperty(statement, at, record);
}

// The slower way, with a QVariant made for each value.
bool SqlRecordBinding::bindProperty(SqlStatement& statement, qsizetype at, const void* record) const
{
    const Slot& slot = m_positions.at(at);
    const RecordField& field = *slot.field;
    const QVariant value = field.read(record);
    switch (field.kind) {
    case FieldKind::Integer:
    case FieldKind::UnsignedInteger:
        // A value that cannot be converted gives 0 here, so these kinds bind a number and not
        // NULL.
        return statement.bindInteger(slot.position, value.toLongLong());
    case FieldKind::Real:
        return statement.bindReal(slot.position, value.toDouble());
    case FieldKind::Flag:
        return statement.bindInteger(slot.position, value.toBool() ? 1 : 0);
    case FieldKind::Money:
        return statement.bindText(slot.position, moneyText(at, value.value<Money>()));
    case FieldKind::Text:
        // A value that does not hold a QString falls through to the general bind below.
        if (const QString* text = RecordField::valueIn<QString>(value))
            return statement.bindText(slot.position, *text);
        break;
    default:
        if (RecordMapper::isStoredAsText(field.kind))
            return statement.bindUtf8(slot.position, storedText(at, value));
        break;
    }
    // What is left is bound by the variant's own type, and a type the statement does not know
    // fails there.
    return statement.bind(slot.position, value);
}
