#pragma once

#include "core/records/RecordType.h"

#include <QMetaType>
#include <QString>

// SQL text for the native database's bulk tables, built from a record class: table
// "<Class>_Tbl", an id column and one column per property (uid aside) named as the property,
// with no bookkeeping columns. The texts are fixed letter for letter and carry only names
// from record declarations; every value goes in through the "@<field>" parameters.
class SQLUtils {
public:
    // A field type's column type: "text" for texts, maps, lists and nested records, "date",
    // "integer", "real", "boolean"; "" (no type) for any other type, uint included.
    static QString datatypeConversionToSQL(QMetaType type);

    // "CREATE TABLE IF NOT EXISTS X_Tbl (id integer PRIMARY KEY AUTOINCREMENT,a text,...);"
    static QString getCreateTableQuery(const RecordType& type);
    // "INSERT INTO X_Tbl (a,b) VALUES (@a,@b);"
    static QString getParameteriesInsertQuery(const RecordType& type);
    // "UPDATE X_Tbl SET a = @a,b = @b WHERE productID = @productID AND campaignNumber =
    // @campaignNumber;"
    static QString getParameteriesUpdateQuery(const RecordType& type);

    template <class T>
    static QString getCreateTableQuery()
    {
        return getCreateTableQuery(RecordType::of<T>());
    }
    template <class T>
    static QString getParameteriesInsertQuery()
    {
        return getParameteriesInsertQuery(RecordType::of<T>());
    }
    template <class T>
    static QString getParameteriesUpdateQuery()
    {
        return getParameteriesUpdateQuery(RecordType::of<T>());
    }
};
