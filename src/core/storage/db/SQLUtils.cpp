/*
 * Builds the CREATE, INSERT and UPDATE texts for a record class from its field list. The three
 * builders take the table name and the fields from the same two helpers, so the columns written
 * are the ones created. Nothing here touches a database or keeps state: the caller prepares the
 * text and binds each value under its field's name.
 */
#include "SQLUtils.h"

#include <QStringList>

namespace {
const QString ID = QStringLiteral("id");

QString tableOf(const RecordType& type)
{
    return type.className() + QStringLiteral("_Tbl");
}

// Every property but uid, in declared order.
QList<RecordField> fieldsOf(const RecordType& type)
{
    QList<RecordField> fields;
    for (const RecordField& field : type.fields()) {
        if (field.name != QLatin1String("uid"))
            fields.append(field);
    }
    return fields;
}
} // namespace

QString SQLUtils::datatypeConversionToSQL(QMetaType type)
{
    switch (RecordType::kindOf(type)) {
    case FieldKind::Text:
    case FieldKind::Map:
    case FieldKind::List:
    case FieldKind::Record:
    case FieldKind::Value:
    case FieldKind::Money:
        return QStringLiteral("text");
    case FieldKind::Date:
        return QStringLiteral("date");
    case FieldKind::Integer:
        return QStringLiteral("integer");
    case FieldKind::Real:
        return QStringLiteral("real");
    case FieldKind::Flag:
        return QStringLiteral("boolean");
    // An empty type still gives a valid definition, since SQLite accepts a column with a name
    // alone.
    default:
        return {};
    }
}

QString SQLUtils::getCreateTableQuery(const RecordType& type)
{
    QStringList definitions;
    for (const RecordField& field : fieldsOf(type)) {
        QString definition = field.name + QLatin1Char(' ') + datatypeConversionToSQL(field.type);
        // SQLite allows AUTOINCREMENT only on an integer primary key, so id must be a field of
        // Integer kind; with another column type the CREATE statement would be refused.
        if (field.name == ID)
            definition += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
        definitions.append(definition);
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + tableOf(type) + QStringLiteral(" (") +
           definitions.join(QLatin1Char(',')) + QStringLiteral(");");
}

QString SQLUtils::getParameteriesInsertQuery(const RecordType& type)
{
    QStringList names;
    QStringList parameters;
    for (const RecordField& field : fieldsOf(type)) {
        // Leaving id out lets SQLite assign it, so an id already in the record has no effect on
        // the new row.
        if (field.name == ID)
            continue;
        names.append(field.name);
        parameters.append(QLatin1Char('@') + field.name);
    }
    return QStringLiteral("INSERT INTO ") + tableOf(type) + QStringLiteral(" (") +
           names.join(QLatin1Char(',')) + QStringLiteral(")") + QStringLiteral(" VALUES (") +
           parameters.join(QLatin1Char(',')) + QStringLiteral(");");
}

QString SQLUtils::getParameteriesUpdateQuery(const RecordType& type)
{
    QStringList assignments;
    for (const RecordField& field : fieldsOf(type)) {
        if (field.name != ID)
            assignments.append(field.name + QStringLiteral(" = @") + field.name);
    }
    // The row is chosen by these two fields and not by id, so the class must declare both. A name
    // used twice is one parameter in SQLite: @productID is bound once and serves SET and WHERE
    // alike.
    return QStringLiteral("UPDATE ") + tableOf(type) + QStringLiteral(" SET ") +
           assignments.join(QLatin1Char(',')) +
           QStringLiteral(" WHERE productID = @productID AND campaignNumber = @campaignNumber;");
}
