#pragma once

#include "core/records/RecordType.h"
#include "core/utils/Money.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class SqlStatement;

// The stored fields of one record class matched once to the "@<field>" parameters of a
// prepared statement, so each row binds its values by position, with no per-row names:
//
//     SqlStatement insert = db.prepare(SQLUtils::getParameteriesInsertQuery<ProductVO>());
//     const SqlRecordBinding binding(insert, RecordType::of<ProductVO>());
//     db.begin();
//     for (const ProductVO& product : products) {
//         binding.bind(insert, product) && insert.exec();
//         insert.reset();
//     }
//     db.commit();
//
// Every value is read as RecordField reads it: a member the class declares (RecordMembers) is
// bound as it is held, any other field through its property's accessor. Nested records,
// lists and maps are bound as their stored text (RecordMapper::columnValue).
// A nested value or amount equal to the one of the row bound before keeps that one's stored
// text, so rows that share a value (the same customer on many bag lines) write it out once.
class SqlRecordBinding {
public:
    // Fields whose parameter the statement lacks are left out (the id of an insert).
    SqlRecordBinding(SqlStatement& statement, const RecordType& type);
    // The stored fields other than the id (RecordType::columns), at the positions from first on:
    // a row of the mapper's statements.
    SqlRecordBinding(const RecordType& type, int first);

    // False at the first value that does not bind (see the statement's lastError()).
    bool bind(SqlStatement& statement, const void* record) const;
    template <class T>
    bool bind(SqlStatement& statement, const T& record) const
    {
        return bind(statement, static_cast<const void*>(&record));
    }

    // How many of the statement's parameters the record fills.
    int size() const { return int(m_positions.size()); }

private:
    // How a slot's value is read, chosen once per field: a declared member of one of these
    // types is read in place, any other field through its property.
    enum class Read { Integer, UnsignedInteger, Real, Flag, Text, Money, Record, Property };
    struct Slot {
        const RecordField* field;
        int position;
        Read read = Read::Property;
        // The declared member when read is not Property; it lives as long as the record type.
        const RecordMembers::Access* member = nullptr;
    };
    // Declared inline, defined only where they are used: they run for every value of a row.
    inline bool bindSlot(SqlStatement& statement, qsizetype slot, const void* record) const;
    inline bool bindProperty(SqlStatement& statement, qsizetype slot, const void* record) const;
    static Read readOf(const RecordField& field, const RecordType* nested);
    void prepareSlots();
    const QByteArray& storedText(qsizetype slot, const QVariant& value) const;
    const QByteArray& storedRecordText(qsizetype slot, const void* nested) const;
    const QString& moneyText(qsizetype slot, const Money& amount) const;

    QList<Slot> m_positions;
    // Per slot, the value last bound and its stored text (nested values and amounts); a binding
    // serves one statement, on one thread.
    struct Remembered {
        // The class of a nested record, looked up once.
        const RecordType* nested = nullptr;
        QVariant value;
        // In UTF-8, as it is bound: made once, not converted for the database.
        QByteArray stored;
        QString text;
        std::optional<Money> amount;
    };
    mutable QList<Remembered> m_last;
};
