#pragma once

#include "core/records/RecordType.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class SqlStatement;

// A statement's result columns matched once to the fields of a record type by name, so each row
// is read by column position straight into a record, by the typing rule of Records::fromJson:
// the record comes out as a row map (SqlStatement::row()) read field by field through
// Records::toJson and Records::fromJson would give it, without the map. Columns that name no
// writable field, and the fields the caller reads itself, are left alone.
class RecordColumns {
public:
    RecordColumns(const SqlStatement& statement, const RecordType& type,
                  const QStringList& leftOut = {});

    void read(const SqlStatement& statement, void* record) const;
    // The position of the column of that name, -1 without one.
    int position(const QString& name) const;
    int columnCount() const { return int(m_columns.size()); }
    // The value of a column as SqlStatement::row() gives it.
    QVariant value(const SqlStatement& statement, int position) const;

private:
    struct Column {
        int position = 0;
        QString name;
        // Declared "date" or "boolean": an integer there is read as SqlStatement::row() reads it.
        bool converted = false;
        bool date = false;
        // Index into the type's fields, -1 when the column fills none.
        int field = -1;
        // What the rule makes of NULL for the field.
        QVariant null;
    };

    // The rule's value where it is the stored one as it is; invalid otherwise.
    static QVariant direct(const SqlStatement& statement, int position, FieldKind kind);

    const RecordType* m_type = nullptr;
    QList<Column> m_columns;
};
