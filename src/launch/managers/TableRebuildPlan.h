#pragma once

#include "core/records/RecordType.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class SqlConnection;

// How one kept table reaches the layout of its record type while keeping its rows. Columns are
// matched by the column names of the record's description and by the column type the mapper
// gives each field (declared types compared without case, since SQL libraries differ in how
// they report them). A matching column is carried over with its values; any other field gets
// a new column holding the record's initial value; columns no field maps to are left behind.
//
//     QString error;
//     if (const auto plan = TableRebuildPlan::compare(db, "UserVO_Tbl", type, &error))
//         plan->run(&error);   // one transaction: the table is rebuilt whole or not at all
class TableRebuildPlan {
public:
    static inline const QString TEMP_SUFFIX = QStringLiteral("_temp");

    QString table;
    SqlConnection* connection = nullptr;
    // Column definitions of the rebuilt table; the second list with the defaults of new
    // columns (the temporary table, and a table that was empty).
    QStringList definitions;
    QStringList definitionsWithDefaults;
    // Quoted names of all columns, in definition order, and of those carried over.
    QStringList columnNames;
    QStringList carriedNames;

    // The plan when the table's columns no longer match the type (a field without its column,
    // or more columns than fields), nullopt when they match or on an error (then set).
    static std::optional<TableRebuildPlan> compare(SqlConnection& db, const QString& table,
                                                   const RecordType& type, QString* error);
    // Rebuilds the table in one transaction; on any failure nothing has changed and error
    // names the statement and the database's message.
    bool run(QString* error) const;

    // " DEFAULT <literal>" for a field's initial value in its stored form, "" for none.
    static QString defaultClause(const RecordField& field, const QVariant& storedValue);
    // The names left out when columns and fields are counted.
    static bool isUncounted(const QString& name);
};
